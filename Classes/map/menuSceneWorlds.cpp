// Lighting the path, and choosing or unlocking a world.
#include <fmt/format.h>

#include <algorithm>

#include "engine/nodes/ParticleEmitter.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "map/buttonSprite.h"
#include "map/levelNodeSprite.h"
#include "map/mapRules.h"
#include "map/menuScene.h"
#include "map/unlockNewWorldLayer.h"
#include "online/talkData.h"
#include "shell/audio.h"
#include "shell/gameRecords.h"
#include "shell/levelData.h"
#include "shell/sceneManger.h"
#include "shell/stageTools.h"

using namespace engine;

namespace {

constexpr float kLightingDelay = 0.5f;
constexpr float kLightingInterval = 0.15f;
constexpr float kGlideSeconds = 0.6f;
constexpr Vec2 kPointerLift{0, 100};
constexpr Vec2 kPointerBob{0, 20};
constexpr float kBobSeconds = 0.5f;
constexpr float kTapSlack = 10;

// US dollars spent, for analytics.
constexpr double kBigSpender = 9.99;
constexpr double kSmallSpender = 0.99;

// A level past kTopExpLevel counts as kTopExpLevel here, so the path is lit no further than that
// level.
int reachedLevel() {
    return std::min(levelData::getInstace()->getExpLevel(), kTopExpLevel);
}

}  // namespace

// ---- The path

// Dot by dot, from the world last played.
void menuScene::showLevelNode() {
    const int start = worldCost(levelData::getInstace()->getGameLevel());
    const int furtherDots = reachedLevel() - start;
    // With a start of 10 and a reached level of 14 the difference is 4. When the player has not
    // passed the cost of the current world there is nothing to animate, so no timer starts and
    // nodeIndex keeps its old value.
    if (furtherDots < 1) return;
    // nodeIndex is the cursor that runLevelNode reads and advances at each tick, so it must be set
    // before the timer starts.
    nodeIndex = start;
    lightDotsUpTo(start);
    every(kLightingInterval, &menuScene::runLevelNode, furtherDots, kLightingDelay);
}

void menuScene::runLevelNode(float /*seconds*/) {
    levelData* player = levelData::getInstace();
    levelNodeSprite& dot = *levelNodes[nodeIndex];
    dot.startRun();
    if (isFirstDotOfWorld(nodeIndex)) {
        const float pastMiddle = dot.x() - width() / 2;
        // The offset is the negated distance of the dot past the middle of the screen: on a screen
        // 960 wide, a dot at 1200 gives an offset of -720. A dot in the left half needs no glide,
        // and a finger on the map takes precedence.
        if (!player->getPlayFirst() && !isTouching && pastMiddle > 0) {
            worldScroll->animateOffset({-pastMiddle, 0}, kGlideSeconds);
        }
        celebrateWorld(dot.position());
    }
    if (nodeIndex == player->getExpLevel()) {
        showPointer(dot);
        // From here on the map no longer glides to the first dots of worlds, because that branch
        // asks for getPlayFirst to be false.
        player->setPlayFirst(true);
    }
    ++nodeIndex;
}

void menuScene::onceShowAll() {
    // The timer goes first, so no later tick lights a dot on its own. Dots that are already lit
    // get startRun once more.
    cancel(&menuScene::runLevelNode);
    lightDotsUpTo(reachedLevel());
}

void menuScene::lightDotsUpTo(int level) {
    for (levelNodeSprite* dot : levelNodes) {
        if (dot->getIndex() <= level) dot->startRun();
    }
}

void menuScene::showPointer(const levelNodeSprite& dot) {
    pointer->setVisible(!isFirstDotOfWorld(dot.getIndex()));
    pointer->setPosition(dot.position() + kPointerLift);
    // The two moves cancel out, 20 down and 20 up, so the pointer does not drift however long it
    // bobs.
    pointer->run(act::forever(act::sequence({act::moveBy(kBobSeconds, -kPointerBob, ease::sineInOut),
                                             act::moveBy(kBobSeconds, kPointerBob, ease::sineInOut)})));
}

void menuScene::celebrateWorld(Vec2 position) {
    playSoundIfOn("sound/fx-gold-huahua");
    for (const char* file : {"fxfile/unlocklevel_1.plist", "fxfile/unlocklevel_2.plist"}) {
        worldLayer->addChild(stageTools::playParticle(file, true), kZDot)->setPosition(position);
    }
}

// ---- The choice

void menuScene::choiceLevel(Vec2 location) {
    // Only sideways movement counts, as the map scrolls that way: a finger lifted 40 from where it
    // landed was scrolling and chooses nothing.
    if (std::abs(location.x - touchStartX) > kTapSlack) return;
    const auto chosen = std::ranges::find_if(worldButtons, [&](const Node* world) { return world->hitTest(location); });
    if (chosen == worldButtons.end()) return;

    playClick();
    if ((*chosen)->isLock()) {
        offerWorld(**chosen);
    } else {
        enterWorld((*chosen)->tag());
    }
}

void menuScene::offerWorld(buttonSprite& button) {
    auto* popup = addChild(unlockNewWorldLayer::createUnlockNewWorld(button.tag()), kZPopup);
    // The callback keeps a reference to the button, so the button must outlive the pop-up.
    popup->unlockCallback = [this, &button](Object*, int world) {
        levelData* player = levelData::getInstace();
        // The balance stops at zero: 30 gems less a cost of 40 leave 0, not -10.
        player->setGems(std::max(player->getGems() - worldCost(world), 0));
        player->unlockWorld(world);
        button.setLock(false);
        celebrateWorld(button.position());
    };
}

void menuScene::enterWorld(int world) {
    levelData* player = levelData::getInstace();
    player->setPlayFirst(true);
    // The world is stored before the scene change starts; mesLayer, for one, reads it back as the
    // number of the machine.
    player->setGameLevel(world);
    sceneManger::startNextScene(sceneManger::kMachine);

    talkData* analytics = talkData::getInstance();
    const std::string event = fmt::format("选择关卡_{}", world);
    analytics->onEventParam(event);
    const double spent = player->getPayMoney();
    // Spenders send a second event beside the plain one. For world 3, 5.00 spent adds "小额选择关卡_3",
    // 9.99 or more adds "大额选择关卡_3", and less than 0.99 adds nothing.
    if (spent >= kSmallSpender) analytics->onEventParam((spent >= kBigSpender ? "大额" : "小额") + event);
}
