// SPIN, auto-spin and the bet.
#include <fmt/format.h>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/rules/awards.h"
#include "online/talkData.h"
#include "shell/audio.h"
#include "shell/gameData.h"
#include "shell/levelData.h"

using namespace engine;

namespace {

constexpr float kHoldForAutoSeconds = 0.8f;
// updateBetBanner() takes off ten per second, so the banner stays for one second.
constexpr float kBetBannerTenths = 10;
constexpr float kLargePayerDollars = 9.99f;
constexpr float kSmallPayerDollars = 0.99f;

// The first event carries the index counted from 0, the payer events count from 1: index 2 gives
// 押注2次数 and a tier ending in _3. Someone who paid 4.99 is reported as a small payer, and below
// 0.99 only the first event is sent.
void reportBet(int betIndex) {
    talkData& analytics = *talkData::getInstance();
    analytics.onEventParam(fmt::format("押注{}次数", betIndex));
    const float paid = levelData::getInstace()->getPayMoney();
    if (paid >= kLargePayerDollars) {
        analytics.onEventParam(fmt::format("大额押注档次_{}", betIndex + 1));
    } else if (paid >= kSmallPayerDollars) {
        analytics.onEventParam(fmt::format("小额押注档次_{}", betIndex + 1));
    }
}

}  // namespace

void gameScene::buttonPressed(Button& sender, TouchPhase phase) {
    const bool ignored = m_gameLayer->onSpecilly() || m_gameLayer->onAddSpeed();
    const bool isSpin = sender.tag() == kTagSpin;
    if (!ignored && isSpin && phase == TouchPhase::Began) spinTouched();
    if (!ignored && phase == TouchPhase::Ended) buttonReleased(sender.tag());
    // Also when the release is ignored: a hold that never ends would turn auto-spin on.
    if (isSpin && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) clearHold();
}

// Reached only for a release that buttonPressed() has not ignored. Tags that belong to overlays or
// labels do nothing here.
void gameScene::buttonReleased(int tag) {
    switch (tag) {
        case kTagSpin: spinReleased(); break;
        case kTagBetDown: changeBet(-1); break;
        case kTagBetUp: changeBet(1); break;
        case kTagOptions: showOption(); break;
        case kTagGamble: startCardGames(levelData::getInstace()->getWinGold()); break;
        case kTagOffer: openSpecialSale(); break;
        default: break;
    }
}

// Auto-spin stops on the touch itself, not on the release. m_autoCancelled then keeps setAutoRun()
// from switching it on again while the finger stays down.
void gameScene::spinTouched() {
    m_spinHeld = true;
    if (!m_gameLayer->getAuto()) return;
    m_autoCancelled = true;
    switchAutoSpin(false);
}

// After a hold that switched auto-spin on, getAuto() is true and the release starts no spin of its
// own. The bet is reported only if startMove() accepted the spin.
void gameScene::spinReleased() {
    if (m_gameLayer->isFreeSpin()) {
        m_gameLayer->startFreeSpin(0);
    } else if (!m_gameLayer->getAuto() && m_gameLayer->startMove()) {
        reportBet(m_betIndex);
    }
}

// Runs every frame and adds up the time that SPIN is held. At 60 frames a second auto-spin starts
// after about 48 frames. The getAuto() test stops the event, the sound and the start from
// repeating on every later frame of the same hold.
void gameScene::setAutoRun(float seconds) {
    if (m_gameLayer->onSpecilly() || m_gameLayer->isPaused()) clearHold();
    if (!m_spinHeld || m_autoCancelled || m_gameLayer->isFreeSpin()) return;

    m_holdTime += seconds;
    if (m_holdTime < kHoldForAutoSeconds || m_gameLayer->getAuto()) return;
    talkData::getInstance()->onEventParam("自动游戏次数");
    playSoundIfOn("sound/auto-spin-active");
    switchAutoSpin(true);
    m_gameLayer->startAutoMove(0);
}

// The hold goes too, or a finger still on SPIN would switch auto-spin back on.
void gameScene::stopAutoRun() {
    switchAutoSpin(false);
    clearHold();
}

void gameScene::clearHold() {
    m_holdTime = 0;
    m_spinHeld = m_autoCancelled = false;
}

// Changes the reels' flag and the button's look in one place, so that they cannot disagree. Use
// this instead of calling setAuto() directly.
void gameScene::switchAutoSpin(bool on) {
    m_gameLayer->setAuto(on);
    m_spinBut->setFrames(on ? "autoBtn.png" : "spinBtn_d.png", on ? "autoBtn.png" : "spinBtn.png");
}

// A refused change leaves auto-spin running and makes no sound.
void gameScene::changeBet(int step) {
    if (!setLevelGoldIndex(step)) return;
    playClick();
    stopAutoRun();
}

// With four bets top is 3: a step up from 3 gives 4 and wraps to 0, a step down from 0 gives -1
// and wraps to 3. The level's list must hold at least one bet.
bool gameScene::setLevelGoldIndex(int step) {
    if (m_gameLayer->isCanAddSlow() || m_gameLayer->isFreeSpin()) return false;
    const int level = rules::tableLevel(levelData::getInstace()->getExpLevel());
    const std::vector<int>& bets = gameData::getInstance()->getLevelGold(level);
    const int top = static_cast<int>(bets.size()) - 1;

    int index = m_betIndex + step;
    if (index > top) index = 0;
    if (index < 0) index = top;
    applyBet(index, bets[index]);
    showAddSlowBg(bets[index]);
    return true;
}

// Keeps the index, the amount, the label and the experience icon in step. It makes no check of its
// own, so setLevelUp() can use it where setLevelGoldIndex() might refuse.
void gameScene::applyBet(int index, int bet) {
    levelData& player = *levelData::getInstace();
    m_betIndex = player.curBetIndex = index;
    player.setLevelGoldIndex(index);
    player.setPeiGold(bet);
    setPeilvGold(bet);
    m_gameLayer->updateExpIcon(bet);
}

// Another change while the banner is up restarts its full time.
void gameScene::showAddSlowBg(int bet) {
    m_betBannerLabel->setText(std::to_string(bet));
    m_betBanner->setVisible(true);
    m_betBannerTime = kBetBannerTenths;
}

// A time of zero or less means that the banner is already hidden.
void gameScene::updateBetBanner(float seconds) {
    if (m_betBannerTime <= 0) return;
    m_betBannerTime -= seconds * 10;
    if (m_betBannerTime <= 0) m_betBanner->setVisible(false);
}

void gameScene::showCardGameBut(bool on) {
    m_cardGameBut->setVisible(on);
    m_cardGameBut->setTouchEnabled(on);
}
