/*
 * Keeps a second set of balances, moved only by what the game reports, and compares it with the
 * player's real ones after each frame. The analytics callbacks feed book() and count(); audit()
 * then looks for a difference that no report explains. A difference it can explain is tallied and
 * becomes the new starting point. open() must come before the first audit, or the comparison
 * starts from zero.
 */
#include "tools/soak/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "bonus/miniGame.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/levelUpLayer.h"
#include "map/mapRules.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "tools/harness/Harness.h"

namespace {

// The names must match the game's reports exactly. Credits reported under another name would not
// be booked, and the audit would call the change unexplained.
constexpr std::string_view kCredits = "金币";
constexpr std::string_view kGems = "钻石";
constexpr std::string_view kBet = "游戏消耗金币";
constexpr std::string_view kBonusAnnounced = "bounds次数";
// Pays every step, and reports only the last.
constexpr std::string_view kCardLadderWin = "小游戏5赢得金币";

// Events and items by how their names begin.
constexpr std::pair<std::string_view, const char*> kCounted[] = {
    {"自动游戏次数", "auto-spin runs"},
    {"卡牌游戏次数", "gambles"},
    {"卡牌游戏赢得金币", "gambles collected"},
    {"卡牌消耗钻石", "gambles bought back"},
    {"SLOTS游戏_", "digit spins"},
    {"解锁SLOTS游戏花费钻石", "digit games unlocked"},
    {"能量满领取金币", "free bonuses"},
    {"评论领取金币", "ratings"},
    {"FACEBOOK好友送金币", "gifts"},
    {"FACEBOOK领取金币", "first connections"},
    {"bigWin次数", "big wins"},
    {"megaWin次数", "mega wins"},
    {"freeSpin次数", "free-spin awards"},
};

int openWorldsCost() {
    int gems = 0;
    for (int world = 1; world <= kMachineCount; ++world) {
        if (levelData::getInstace()->getWorldSta(world)) gems += worldCost(world);
    }
    return gems;
}

bool isInMiniGame() {
    const gameScene* machine = gameScene::getInstace();
    // The cast of a null child gives null, so a machine without a side game counts as false.
    return machine && dynamic_cast<miniGame*>(machine->childByTag(gameScene::kTagSideGame));
}

}  // namespace

void Ledger::open() {
    m_credits = levelData::getInstace()->getGold();
    m_gems = levelData::getInstace()->getGems();
    m_openWorldsCost = openWorldsCost();
    m_reportFellShort = false;
    forgetUnfinished();
}

void Ledger::audit() {
    const levelData& player = *levelData::getInstace();
    if (player.getGold() < 0 || player.getGems() < 0) {
        throw std::runtime_error(fmt::format("{} credits and {} gems", player.getGold(), player.getGems()));
    }
    auditResults();
    auditGems();
    // Until the mini-game is over the difference is left to build up, and the first audit
    // afterwards settles it as a whole.
    if (!isInMiniGame()) auditCredits();  // Those report and pay at different moments.
}

void Ledger::auditResults() const {
    // A machine may owe one spin and one mini-game at a time; without a machine nothing may be
    // owed. A count below zero means a result came without its start.
    const int most = gameScene::getInstace() ? 1 : 0;
    if (std::min(m_spinsOwed, m_miniGamesOwed) < 0 || std::max(m_spinsOwed, m_miniGamesOwed) > most) {
        throw std::runtime_error(fmt::format("{} spins and {} mini-games are owed", m_spinsOwed, m_miniGamesOwed));
    }
}

void Ledger::auditCredits() {
    const levelData& player = *levelData::getInstace();
    const int64_t unreported = player.getGold() - m_credits;
    m_credits = player.getGold();
    // The exchange stands first so that the flag is cleared even when the balances agree. A short
    // report excuses one audit, whatever the amount.
    if (std::exchange(m_reportFellShort, false) || unreported == 0) return;

    // The one gain that analytics never hears of.
    if (m_game.find<levelUpLayer>() && unreported == gameData::getInstance()->getLevelUpGold(player.getExpLevel())) {
        ++m_tally["level-ups"];
        return;
    }
    throw std::runtime_error(fmt::format("the credits moved by {} without a reason", unreported));
}

void Ledger::auditGems() {
    const int64_t unreported = levelData::getInstace()->getGems() - m_gems;
    m_gems += unreported;
    // Renewed even when no gems moved, so that the next difference covers one audit only.
    const int costBefore = std::exchange(m_openWorldsCost, openWorldsCost());
    if (unreported == 0) return;

    // The one spending that analytics never hears of.
    if (unreported == costBefore - m_openWorldsCost) {
        ++m_tally["worlds bought"];
        return;
    }
    throw std::runtime_error(fmt::format("the gems moved by {} without a reason", unreported));
}

void Ledger::book(std::string_view item, int amount, int sign) {
    if (item == kGems) m_gems += int64_t{sign} * amount;
    if (item != kCredits) return;
    m_credits += int64_t{sign} * amount;
    // The largest int stands for a sum that may have been cut to fit, so the next audit of the
    // credits accepts the real balance.
    if (amount == std::numeric_limits<int>::max()) m_reportFellShort = true;
}

void Ledger::count(std::string_view report) {
    for (const auto& [start, name] : kCounted) {
        if (report.starts_with(start)) ++m_tally[name];
    }
}

void Ledger::itemPurchase(std::string_view item, int amount, double /*price*/) {
    book(item, amount, 1);
    count(item);
    const int machine = levelData::getInstace()->getGameLevel();
    if (item == kCardLadderWin) m_reportFellShort = true;
    if (item.starts_with("小游戏")) {
        // Settles what the announcement in event() added.
        --m_miniGamesOwed;
        ++m_tally[fmt::format("mini-game {:2} finished", machine)];
    }
    // book() has passed over this item, since only kCredits moves the credits.
    if (item != kBet) return;

    ++m_tally[fmt::format("spins on machine {:2}", machine)];
    if (gameLayer::getInstace()->isFreeSpin()) {
        m_credits += amount;  // Its bet is reported like any other, but not taken.
        ++m_tally["spins that were free"];
    }
}

void Ledger::itemUse(std::string_view item, int amount) {
    book(item, amount, -1);
}

void Ledger::event(std::string_view name, const Parameters& /*parameters*/) {
    count(name);
    if (name == kBonusAnnounced) ++m_miniGamesOwed;
}

void Ledger::chargeRequest(std::string_view /*orderId*/, std::string_view /*iapId*/, double /*amount*/,
                           std::string_view /*currencyType*/, double /*virtualAmount*/,
                           std::string_view /*paymentType*/) {
    ++m_tally["purchases asked for"];
}

void Ledger::chargeSuccess(std::string_view /*orderId*/) {
    ++m_tally["purchases credited"];
}
