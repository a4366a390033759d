/*
 * Takes a digit game from unlocking to payout. A confirmed dialog spends gems and opens a game; a
 * full pull of the lever draws the prize first and then passes through startRanom, stopRandom,
 * stopOne, restartRun and setTouchOn on timers. The prize waits in m_earnGold until restartRun
 * credits it and locks the game again. m_isRunning spans that whole chain and turns away the lever
 * and the back and unlock buttons.
 */
#include "bonus/slotsGame.h"

#include <fmt/format.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/pieces/gemOffer.h"
#include "bonus/rules/digitPrize.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "online/talkData.h"
#include "shell/Dialog.h"
#include "shell/Tools.h"
#include "shell/audio.h"
#include "shell/counters.h"
#include "shell/sceneManger.h"
#include "shell/stageAnimation.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr float kDialogTextY = 200;
constexpr float kReleaseSeconds = 0.1f;
constexpr float kWinShift = -10;

}  // namespace

// ---- Unlocking

bool slotsGame::isUnlocked(int game) {
    // Games count from 0 in this class and from 1 in levelData.
    return levelData::getInstace()->getsgUnlock(game + 1) != 0;
}

void slotsGame::getTimeVec() {
    m_unlockNum = 0;
    for (int game = 0; game < kGames; ++game) m_unlockNum += isUnlocked(game) ? 1 : 0;
}

void slotsGame::getrunNum() {
    m_runNum = 0;
    // Runs to the end without a break, so the highest unlocked game wins: with games 0 and 2 open,
    // m_curIdx ends as 2. With none open m_runNum is 0 and m_curIdx keeps its old value.
    for (int game = 0; game < kGames; ++game) {
        if (!isUnlocked(game)) continue;
        m_curIdx = game;
        m_runNum = bonus::digitsOfGame(game);
    }
}

void slotsGame::buttonPressed(Button& sender, TouchPhase phase) {
    if (!clickThenRelease(phase) || m_isRunning) return;
    if (sender.tag() == kTagBack) {
        gameOver();
    } else {
        // Tags run from the left and games from the right: tag 0 is game 3, tag 3 is game 0.
        m_selectIdx = kGames - 1 - sender.tag();
        payDialog();
    }
}

void slotsGame::payDialog() {
    // m_selectIdx must name a game here, as at throws for the -1 that stands for no choice.
    m_payGems = isUnlocked(m_selectIdx) ? 0 : m_gemCost.at(m_selectIdx);
    const std::string question = fmt::format("Do you want spend {} gems to unlock it?", m_payGems);
    askForGems(*this, question, kDialogTextY, kTagCancel, kTagConfirm, kZDialog)
        ->setCallbackFunc(this, &slotsGame::buttonOkCancel);
}

void slotsGame::buttonOkCancel(Node* sender) {
    playClick();
    if (sender->tag() == kTagConfirm) {
        if (!spendGems(m_payGems)) {
            addGemShop(*this, levelData::kFromDigitBonus, kZShop, {.closed = [] {}, .bought = [this] { payDialog(); }});
            // Leaves m_selectIdx set, because payDialog asks again about the same game once gems
            // have been bought.
            return;
        }
        unlockSelected();
    }
    m_payGems = 0;
    m_selectIdx = -1;
}

// Needs m_selectIdx and m_payGems as payDialog left them, so buttonOkCancel clears them only
// afterwards.
void slotsGame::unlockSelected() {
    talkData::getInstance()->onEventParam(fmt::format("解锁SLOTS游戏{}", m_selectIdx + 1));
    talkData::getInstance()->onUsed("钻石", m_payGems);
    talkData::getInstance()->onPurchase("解锁SLOTS游戏花费钻石", m_payGems, 0);
    // The flag comes first, then the game; restartRun passes 0 to lock it again.
    levelData::getInstace()->setsgUnlock(1, m_selectIdx + 1);
    getTimeVec();
}

void slotsGame::pointDialog() {
    Dialog::showNotice(*this, "Unlock and play games.", kTagNoticeOk, kZDialog,
                       {.textY = kDialogTextY, .textScale = 0.5f, .button = {330, 80}});
}

void slotsGame::gameOver() {
    sceneManger::startNextScene(sceneManger::kMap);
}

// ---- A spin

bool slotsGame::grabLever(Vec2 touch) {
    if (m_isRunning) return false;
    // A touch beside the lever still returns true, but leaves m_isPulling false, so dragLever
    // ignores it.
    m_isPulling = m_lever->boundingBox().contains(touch);
    if (m_isPulling && m_guideLayer) {
        levelData::getInstace()->setGuideOn(0);
        // The exchange clears the pointer, so a later grab does not remove the guide twice.
        std::exchange(m_guideLayer, nullptr)->removeFromParent();
    }
    return true;
}

void slotsGame::dragLever(Vec2 touch) {
    // The lever follows the touch only below its rest at 500, and the spin starts at 392 or lower.
    if (!m_isPulling || touch.y >= kLeverRest.y) return;
    m_lever->setY(std::max(touch.y, kLeverPulledY));
    if (touch.y <= kLeverPulledY) leverPulled();
}

void slotsGame::leverPulled() {
    // Cleared first, so that further moves of the same touch cannot start a second spin and
    // updateView can raise the lever.
    m_isPulling = false;
    playSoundIfOn("sound/fx-spin");
    if (m_unlockNum < 1) {
        pointDialog();
        return;
    }
    getrunNum();
    // Drawn before any column rolls: without a prize the method leaves here, with the game still
    // unlocked and m_isRunning false.
    const std::optional<int64_t> prize = getGold();
    if (!prize) {
        logLine("no spin of %d digits: %s is missing or unusable", m_runNum, bonus::kDigitWeightsFile);
        tellPlayer("This SLOTS game could not be played: some of its game files are damaged. It stays unlocked.");
        return;
    }
    m_earnGold = *prize;
    startRanom();
    playSoundIfOn("sound/fx-reel-stop-drum-roll");
}

std::optional<int64_t> slotsGame::getGold() const {
    return bonus::drawDigitPrize(m_runNum, ZYL_Helper::rndInt, randomInt);
}

// A column that this game does not roll must not keep its digit of the last prize.
void slotsGame::initStart() {
    showZeros();
}

void slotsGame::startRanom() {
    initStart();
    m_isRunning = true;
    startColumns(m_runNum);
    once(kRollSeconds, &slotsGame::stopRandom);
}

void slotsGame::stopRandom() {
    every(kStopSeconds, &slotsGame::stopOne, m_runNum - 1);
}

void slotsGame::stopOne() {
    // Each stop takes its digit from m_earnGold, which must therefore stay unchanged until the
    // last column has stopped.
    if (stopNextColumn(m_earnGold)) once(kSettleSeconds, &slotsGame::restartRun);
}

void slotsGame::restartRun() {
    // Comes first, because it reads m_earnGold and m_runNum, and both are changed below.
    celebrate();
    grantCredits(std::exchange(m_earnGold, 0));
    levelData* player = levelData::getInstace();
    player->setsgUnlock(0, m_curIdx + 1);
    player->setsgLastTime(Tools::longlong_to_str(stageTools::getSystemTime()), m_curIdx + 1);
    getTimeVec();
    // The played game is locked by now, so this picks the next highest one, or 0 digits when none
    // is left.
    getrunNum();
    once(kReleaseSeconds, &slotsGame::setTouchOn);
}

void slotsGame::celebrate() {
    reportCreditsGained(fmt::format("SLOTS游戏_{}获取金币", m_runNum - 3), m_earnGold);
    playSoundIfOn("sound/fx-coin-add");
    addChild(stageAnimation::createWinDisplay(m_earnGold, false, 0.5f, kWinShift), kZCelebration);
}

void slotsGame::setTouchOn() {
    m_isRunning = false;
}
