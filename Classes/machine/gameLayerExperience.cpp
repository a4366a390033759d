// A spin's experience flows onto the bar a step a frame, once its stars have arrived.
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/rules/awards.h"

namespace {

constexpr float kStarFlightSeconds = 1.5f;

}  // namespace

void gameLayer::seAddtNeedExp(int amount) {
    if (pendingExp <= 0) {
        once(kStarFlightSeconds, &gameLayer::setAddNeed);
    } else {
        expCounting = true;
    }
    pendingExp = pendingExp + static_cast<float>(amount) - countedExp;
    countedExp = 0;
}

void gameLayer::setAddNeed(float /*seconds*/) {
    expCounting = true;
}

void gameLayer::runNeedExp(float /*seconds*/) {
    if (!expCounting) return;
    const float step = static_cast<float>(bet()) * rules::kExperienceStep;
    countedExp += step;
    // The step that reaches the amount is not credited; the level table allows for that.
    if (countedExp >= pendingExp) {
        endExpCount();
    } else {
        setExp(step);
    }
}

void gameLayer::endExpCount() {
    countedExp = pendingExp = 0;
    expCounting = false;
}

void gameLayer::setExp(float amount) {
    gameScene::getInstace()->setExp(amount);
}
