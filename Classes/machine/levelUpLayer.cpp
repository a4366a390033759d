/*
 * Puts up the popup for a reached level, plays its sound and fades, and takes it down by timer,
 * since it has no button. createLevelUp fills the layer, and the level then decides between two
 * endings: plain removal, or unlocking a world in levelData and announcing it first. Both meet in
 * removeSelf, which lets the game go on.
 */
#include "machine/levelUpLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Skeleton.h"
#include "engine/scene/Actions.h"
#include "machine/gameScene.h"
#include "machine/rules/awards.h"
#include "shell/audio.h"
#include "shell/levelData.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

using namespace engine;

namespace {

// From the middle of the window.
constexpr Vec2 kStarOffset{0, 100};
constexpr Vec2 kLevelOffset{-3.9f, 100};
constexpr Vec2 kTopBetOffset{55, -95};
constexpr Vec2 kRewardOffset{55, -152};
constexpr Vec2 kNewWorldOffset{0, 50};
constexpr int kAmountRoom = 12;

constexpr float kOpenSeconds = 5.2f;
constexpr float kNewWorldDelay = 4.5f;
constexpr float kNewWorldSeconds = 3.0f;

}  // namespace

levelUpLayer* levelUpLayer::create() {
    auto* layer = make<levelUpLayer>();
    layer->swallowTouches();
    return layer;
}

levelUpLayer* levelUpLayer::createLevelUp(int level, int topBet, int reward) {
    levelUpLayer* layer = create();
    layer->initLevelUp(level, topBet, reward);
    return layer;
}

void levelUpLayer::initLevelUp(int level, int topBet, int reward) {
    addDimming(*this, kLightDim);
    playSoundIfOn("sound/fx-new-star-earned");
    addChild(stageTools::playAnimation("play_fx_1"))->setPosition(contentSize().center() + kStarOffset);

    auto* levelLabel = addLabel(*this, kGoldFont, std::to_string(level), contentSize().center() + kLevelOffset);
    // Starts invisible, or the number would show at full strength before the fade begins.
    levelLabel->setOpacity(0);
    levelLabel->run(stageTools::fadeInOut(0, 0.5f, 4.0f, 0.35f));
    addAmount(topBet, kTopBetOffset);
    addAmount(reward, kRewardOffset);

    levelData& player = *levelData::getInstace();
    const int world = rules::worldOpenedAt(level);
    // Level 20 gives world 3, and a level that is no multiple of 10 gives 0. A world that is
    // already open takes the plain ending, so it is not announced twice.
    if (world != 0 && !player.getWorldSta(world)) {
        player.unlockWorld(world);
        // removeAni sets the closing timer itself, so this path lasts about 4.5 + 3.0 = 7.5
        // seconds instead of 5.2.
        once(kNewWorldDelay, &levelUpLayer::removeAni);
    } else {
        once(kOpenSeconds, &levelUpLayer::removeSelf);
    }
}

void levelUpLayer::addAmount(int amount, Vec2 offset) {
    auto* label = addLabel(*this, kSilverFont, "", contentSize().center() + offset);
    showAmount(*label, amount, kAmountRoom);
    label->setOpacity(0);
    label->run(stageTools::fadeInOut(0.25f, 0.5f, 3.7f, 0.35f));
}

void levelUpLayer::removeAni(float /*seconds*/) {
    auto* label = addLabel(*this, kGoldFont, "New world Unlock", contentSize().center() + kNewWorldOffset, 50);
    // The shake is last in the sequence, so it comes when the text has reached its full size,
    // about 1.2 seconds in.
    label->run(act::sequence({act::wait(0.2f), act::scaleTo(1.0f, 1.6f, ease::sineIn), act::call(shakre)}));
    once(kNewWorldSeconds, &levelUpLayer::removeSelf);
}

void levelUpLayer::shakre() {
    gameScene::getInstace()->showShake(1);
}

void levelUpLayer::removeSelf(float /*seconds*/) {
    removeFromParent();
    // Goes through the singleton, so nothing after the removal depends on this layer.
    gameScene::getInstace()->resumGame();
}
