/*
 * Shows a timed celebration: init() blocks touches, and initStageAni() dims the screen, plays the
 * animation and schedules removeSelf(). createWinDisplay() builds on this and adds the amount as a
 * fading label. The machine, if asked for, resumes only when the time is up.
 */
#include "shell/stageAnimation.h"

#include "engine/nodes/Skeleton.h"
#include "machine/gameScene.h"
#include "shell/counters.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

namespace {

constexpr int kZText = 1;
constexpr float kTextFadeOutSeconds = 0.3f;
constexpr engine::Vec2 kWinDisplayOffset{0, -70};
constexpr float kWinAmountY = 390;
constexpr float kWinAmountHoldSeconds = 1.5f;

}  // namespace

stageAnimation* stageAnimation::create() {
    return engine::create<stageAnimation>();
}

stageAnimation* stageAnimation::createStageAni(const std::string& name, float seconds, bool resume) {
    stageAnimation* celebration = create();
    celebration->initStageAni(name, seconds, resume);
    return celebration;
}

stageAnimation* stageAnimation::createWinDisplay(int64_t amount, bool resume, float fadeIn, float amountShift) {
    stageAnimation* display = createStageAni("play_fx_13", kWinDisplaySeconds, resume);
    display->setPosition(kWinDisplayOffset);
    // With the default fade the amount takes 0.5 + 1.5 + 0.3 = 2.3 s, within the 3 s of the
    // display. A fade-in above 1.2 s would be cut off at the end.
    display->setText(amountText(amount), kGoldFont, {display->width() / 2 + amountShift, kWinAmountY}, fadeIn,
                     kWinAmountHoldSeconds);
    return display;
}

bool stageAnimation::init() {
    swallowTouches();
    return true;
}

void stageAnimation::initStageAni(const std::string& name, float seconds, bool resume) {
    m_resume = resume;
    addDimming(*this, kLightDim);
    addChild(stageTools::playAnimation(name))->setPosition(screenLayout().center);
    once(seconds, &stageAnimation::removeSelf);
}

void stageAnimation::setText(const std::string& text, const std::string& font, engine::Vec2 position, float fadeIn,
                             float hold) {
    engine::Label* label = addLabel(*this, font, text, position, 1, kZText);
    // Starts invisible, so that the text does not flash up before its fade begins.
    label->setOpacity(0);
    label->run(stageTools::fadeInOut(0, fadeIn, hold, kTextFadeOutSeconds));
}

void stageAnimation::removeSelf() {
    // The null check covers a celebration that ends while no machine is open.
    if (m_resume && gameScene::getInstace()) gameScene::getInstace()->resumGame();
    removeFromParent();
}
