// The celebrations of a spin, one after another. Each pauses the layer, and with it the step to the next.
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/rules/awards.h"
#include "online/talkData.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kCelebrationSeconds = 2.6f;
constexpr Vec2 kFeatureOffset{0, -50};
constexpr float kMegaShakeSeconds = 2.0f;
constexpr float kBigShakeSeconds = 1.5f;
constexpr const char* kBonusGameEvent = "bounds次数";

// Reports the event first, then shows the animation for kCelebrationSeconds. Every step of present
// that has an animation goes through here.
void celebrate(const char* event, const char* animation, Vec2 offset = {}, const char* text = nullptr) {
    talkData::getInstance()->onEventParam(event);
    gameScene::getInstace()->showSpecilly(animation, kCelebrationSeconds, offset, text);
}

}  // namespace

// Runs last in stopMoveReset because it reads what the steps before it left: lineTotal, fiveOfKind
// and bonusCount. The flag for free spins is not set here, since setAutoCount has set it by then.
// With no flag set, frozen stays false and playOn need not wait.
void gameLayer::queuePresentations() {
    const rules::WinSize size = rules::winSize(lineTotal, bet());
    showFlags[kFiveOfKind] = fiveOfKind;
    showFlags[kMegaWin] = size == rules::WinSize::Mega;
    showFlags[kBigWin] = size == rules::WinSize::Big;
    showFlags[kLevelUp] = gameScene::getInstace()->isLevelUp();
    showFlags[kBonusGame] = cardHeld = isBonusGameDue();
    if (showFlags.none()) return;
    frozen = true;
    every(kStepSeconds, &gameLayer::showSpecilly);
}

void gameLayer::showSpecilly(float /*seconds*/) {
    // The total of the free spins does not pause the layer, but would hide a celebration.
    if (gameScene::getInstace()->isShowingFreeSpinTotal()) return;
    // Counted before presenting, so showStep is already past a step while that step is on show.
    // playSmallGameOut relies on this.
    const int step = showStep++;
    if (showFlags[step]) present(static_cast<Show>(step));
    // Steps 6 and 7 have no flag of their own and pass empty, so the sequence ends on the eighth
    // call.
    if (showStep == kShowSteps) endPresentations();
}

void gameLayer::present(Show show) {
    gameScene& scene = *gameScene::getInstace();
    switch (show) {
        case kFiveOfKind:
            celebrate("五连次数", "play_fx_2");
            playSound("sound/five-of-kind");
            break;
        case kMegaWin:
            scene.showShake(kMegaShakeSeconds);
            celebrate("megaWin次数", "play_fx_4");
            playSound("sound/mega-win");
            break;
        case kBigWin:
            scene.showShake(kBigShakeSeconds);
            celebrate("bigWin次数", "play_fx_3");
            playSound("sound/big-win");
            break;
        case kLevelUp: scene.setLevelUp(); break;
        case kBonusGame:
            // Set before the celebration pauses the layer, so the timer is held and the game opens
            // only after the celebration.
            once(kStepSeconds, &gameLayer::startSmallGame);
            // The free-spin banner would come one step later, in front of the bonus game. It moves
            // from its flag to bannerHeld, and showHeldBack shows it afterwards.
            bannerHeld = showFlags[kFreeSpins];
            showFlags.reset(kFreeSpins);
            celebrate(kBonusGameEvent, "play_fx_12", kFeatureOffset);
            playSound("sound/fx-congratulation");
            break;
        case kFreeSpins: presentFreeSpins(); break;
        case kShowSteps: break;
    }
}

void gameLayer::presentFreeSpins() {
    celebrate("freeSpin次数", "play_fx_11", kFeatureOffset, std::to_string(lastAward).c_str());
    playSound("sound/fx-congratulation");
}

// Also ends a sequence half-way, for playOut. cardHeld and bannerHeld are left alone, because they
// wait for the bonus game and not for the steps.
void gameLayer::endPresentations() {
    showFlags.reset();
    showStep = 0;
    frozen = false;
    cancel(&gameLayer::showSpecilly);
}

bool gameLayer::isBonusGameDue() const {
    return bonusCount >= rules::kFeatureSymbols;
}

void gameLayer::startSmallGame(float /*seconds*/) {
    // Taking the count sets it to zero, so isBonusGameDue turns false and showHeldBack can go on.
    gameScene::getInstace()->startSmallGame(shape().machine, std::exchange(bonusCount, 0), bet());
}

void gameLayer::playSmallGameOut() {
    // Its celebration, when it has come, has reported it already.
    const bool announced = showFlags[kBonusGame] && showStep > kBonusGame;
    if (!announced) talkData::getInstance()->onEventParam(kBonusGameEvent);
    endPresentations();
    gameScene::getInstace()->playSmallGameOut(shape().machine, std::exchange(bonusCount, 0), bet());
}

void gameLayer::showHeldBack() {
    // Before the game has opened there is nothing to release. Afterwards each held item is cleared
    // as it is used, so a second call does nothing.
    if (isBonusGameDue()) return;
    if (std::exchange(cardHeld, false)) setUseCardGame(true);
    if (std::exchange(bannerHeld, false)) {
        presentFreeSpins();
        talkData::getInstance()->onEventParam("免费游戏次数");
    }
}
