// What the stopped reels pay and award, and what is played next.
#include <fmt/format.h>

#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/nodeSprite.h"
#include "machine/rules/awards.h"
#include "machine/rules/payLines.h"
#include "online/talkData.h"
#include "shell/levelData.h"

using namespace engine;

namespace {

constexpr float kAllLinesSeconds = 1.0f;
constexpr float kPauseAfterLoss = 0.7f;
constexpr float kRetrySeconds = 0.1f;

std::string levelText() {
    return std::to_string(levelData::getInstace()->getExpLevel());
}

}  // namespace

// The order matters. Free spins are awarded before the lines are settled, so a win on the awarding
// spin already counts towards the free-spin total. The celebrations are queued last, when every
// result is known.
void gameLayer::stopMoveReset(float /*seconds*/) {
    resetReelState();
    lastAward = 0;
    bannerHeld = false;
    levelData& player = *levelData::getInstace();
    player.setWeightCount(std::max(0, player.getWeightCount() - 1));

    // Holds back new spins until closeNodeLine, setStopRunExp or startFreeSpin releases them.
    expPending = chickExpIcon();
    if (expPending) playSound("sound/exp-appear");
    bonusCount = chickPlayGame();
    setAutoCount(rules::freeSpinsFor(chickAutomaticRun()));
    if (chickHasLine()) {
        settleWin();
    } else {
        settleLoss();
    }

    // A free spin is taken off the count when it starts, so the last one stops with 0 left. If it
    // awards new spins, the count is above 0 again and the total waits for their end.
    if (freeSpinsLeft <= 0 && winInFree) {
        winInFree = false;
        playSound("sound/coins-drop");
        gameScene::getInstace()->showFreeSpinTotal(player.getWinGold());
        setUseCardGame(true);
    }
    queuePresentations();
}

void gameLayer::resetReelState() {
    spinning = stopRequested = quickStop = anticipation = false;
    bonusSeen = scatterSeen = 0;
    reelSpeed = rules::kReelSpeed;
    reelStopped.reset();
}

bool gameLayer::chickExpIcon() {
    gameScene& scene = *gameScene::getInstace();
    const std::vector<nodeSprite*> symbols = symbolsInView(shape().experience());
    for (nodeSprite* symbol : symbols) {
        symbol->setExpAround();
        // Each symbol is worth one bet of experience, so two symbols at a bet of 50 add 100.
        seAddtNeedExp(bet());
        scene.startMoveNodeExp(scene.toLocal(clip->toWorld(restingPlace(*symbol))), false);
    }
    return !symbols.empty();
}

int gameLayer::chickPlayGame() {
    return countFeatureSymbols(shape().bonus(), kBonusEffect);
}

int gameLayer::chickAutomaticRun() {
    return countFeatureSymbols(shape().scatter(), kScatterEffect);
}

int gameLayer::countFeatureSymbols(int type, Effect effect) {
    const std::vector<nodeSprite*> symbols = symbolsInView(type);
    const int count = static_cast<int>(symbols.size());
    // Below the required number nothing is played, but the count is still returned and the caller
    // decides what it is worth.
    if (count >= rules::kFeatureSymbols) {
        for (nodeSprite* symbol : symbols) playSameAni(symbol, effect);
    }
    return count;
}

// Tries every line on one snapshot of the grid. A run counts only when chickDiffentLine accepts
// it, so fiveOfKind is not set by a run that pays nothing.
bool gameLayer::chickHasLine() {
    paidLines = 0;
    fiveOfKind = false;
    const rules::Grid types = grid();
    for (int lineIndex = 0; lineIndex < std::ssize(tables.linesFor(shape().reels)); ++lineIndex) {
        const auto found = rules::longestRun(tables, types, lineIndex);
        if (found && chickDiffentLine(found->length, lineIndex)) fiveOfKind |= found->length == kMaxReels;
    }
    return paidLines > 0;
}

bool gameLayer::chickDiffentLine(int length, int lineIndex) {
    // Leaves before anything is marked or drawn, so a rejected run leaves no trace.
    const std::optional<int> type = rules::runType(tables, grid(), lineIndex, length);
    if (!type) return false;

    const rules::PayLine& rows = tables.linesFor(length)[lineIndex];
    std::vector<nodeSprite*> symbols;
    for (int reel = 0; reel < shape().reels; ++reel) {
        // Rows count from 1, and a negative row marks a reel the line crosses without being part
        // of the win. An entry of -2 is row index 1: the stroke passes through it, but the symbol
        // is not highlighted. An entry must not be 0.
        nodeSprite* symbol = symbols.emplace_back(reelSymbols[reel][std::abs(rows[reel]) - 1]);
        if (rows[reel] < 0) continue;
        symbol->setAround(true);
        // The same number serves as the show index, the stroke tag and the position in winList. It
        // is therefore raised only after all three are done.
        symbol->setShowIndex(paidLines);
    }
    setLineNode(symbols, paidLines);

    const int64_t win = rules::linePay(bet(), getLinePeiLv(length, *type));
    lineTotal += win;
    // Types count from 1, names from 0.
    winList.push_back({tables.names[*type - 1], length, win});
    ++paidLines;
    return true;
}

void gameLayer::settleWin() {
    gameScene& scene = *gameScene::getInstace();
    talkData& analytics = *talkData::getInstance();
    analytics.onLevelCompleted(levelText());
    scene.setShowMessage(fmt::format("Game pays {}", lineTotal));
    addGold(lineTotal);
    // For this second all lines are seen together. closeNodeLine then shows them one by one.
    once(kAllLinesSeconds, &gameLayer::closeNodeLine);
    if (!playingOut) scene.showGoldSpecilly();
    // During free spins the gamble waits for the total, which stopMoveReset shows after the last
    // of them.
    if (freeSpin) {
        winInFree = true;
    } else {
        setUseCardGame(true);
    }
    analytics.onEventParam(fmt::format("押注{}中奖", levelData::getInstace()->curBetIndex));
    analytics.onEventParam("中奖");
}

void gameLayer::settleLoss() {
    talkData::getInstance()->onEventParam("没中奖");
    talkData::getInstance()->onLevelFailed(levelText(), "没有中奖");
    // No lines are shown after a loss, so this timer takes over from closeNodeLine in releasing
    // expPending and playing on.
    once(kPauseAfterLoss, &gameLayer::setStopRunExp);
}

void gameLayer::addGold(int64_t amount) {
    reportCreditsGained("游戏正常获得金币", amount);
    gameScene::getInstace()->setAddGold(amount);
}

// A gamble between free spins could stake winnings that the total at their end still counts.
void gameLayer::setUseCardGame(bool on) {
    gameScene::getInstace()->showCardGameBut(on && freeSpinsLeft <= 0 && levelData::getInstace()->getWinGold() > 0);
}

void gameLayer::setFreeSpin(bool on) {
    freeSpin = on;
    if (on) gameScene::getInstace()->stopAutoRun();
}

void gameLayer::setAutoCount(int spins) {
    // Using up a spin passes -1 and only lowers the count. An award during free spins is added: 3
    // left and 10 new make 13, while the banner names the 10 in lastAward.
    if (spins > 0) {
        showFlags.set(kFreeSpins);
        lastAward = spins;
        if (!freeSpin) setFreeSpin(true);
    }
    freeSpinsLeft += spins;
}

void gameLayer::startFreeSpin(float /*seconds*/) {
    expPending = false;
    if (freeSpinsLeft <= 0 && !spinning) {
        // The spins are used up. Nothing is started here.
        setFreeSpin(false);
    } else if (startMove()) {
        // Taken off only once the spin has started, so a refused start costs no free spin.
        setAutoCount(-1);
        gameScene::getInstace()->setShowMessage(fmt::format("Free spin left: {}", freeSpinsLeft));
    }
}

void gameLayer::setStopRunExp(float /*seconds*/) {
    expPending = false;
    playOn();
}

void gameLayer::playOn() {
    // The next spin would clear the lines under a running celebration, so it asks again every 0.1
    // seconds until endPresentations. Free spins go before auto-spin, and without either the
    // machine waits for the player.
    if (frozen) {
        once(kRetrySeconds, &gameLayer::playOn);
    } else if (freeSpin) {
        startFreeSpin(0);
    } else if (autoSpin) {
        startAutoMove(0);
    }
}
