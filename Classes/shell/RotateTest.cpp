/*
 * Drops a stream of leaves from a repeating timer. Each leaf gets three actions that run side by
 * side: the fall, an endless tumble and an endless sway. Only the fall ends, and its last step
 * removes the leaf. With one leaf every 0.1 s and a fall of 10 s, about 100 are alive at once.
 */
#include "shell/RotateTest.h"

#include <cstdlib>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Actions.h"

namespace act = engine::act;

namespace {

constexpr float kLeafInterval = 0.1f;
constexpr int kZLeaf = 20;
constexpr engine::Vec2 kLeafAnchor{0.5f, 4};  // Far above the leaf, so that it swings like a pendulum.
constexpr float kStartX = 100;
constexpr float kStartAboveWindow = 400;

constexpr float kFallSeconds = 10;
constexpr int kLandingSpread = 524;
constexpr float kLandingY = -58;
constexpr float kTumbleAxisDegrees = 60;
constexpr float kSwaySeconds = 2;
constexpr int kSwaySpreadDegrees = 100;
constexpr engine::Ease kSwayEase = engine::ease::inOut(3);

// Nodes have no depth, so the leaves are as much larger as 50 units in front of the scene would make them.
constexpr float kNearnessScale = 1.09f;

// Gives whole numbers from 0 to limit - 1. The limit must be above 0, as it is the divisor.
float randomBelow(int limit) {
    return static_cast<float>(lrand48() % limit);
}

}  // namespace

bool RotateTest::init() {
    every(kLeafInterval, &RotateTest::createLeaves);
    return true;
}

void RotateTest::createLeaves(float /*seconds*/) {
    engine::Sprite* leaf = addChild(engine::Sprite::fromFile("res/reel1_1.png"), kZLeaf);
    leaf->setAnchor(kLeafAnchor);
    leaf->setPosition(kStartX, height() + kStartAboveWindow);
    runLeafAnimation(leaf);
}

void RotateTest::runLeafAnimation(engine::Sprite* leaf) {
    leaf->setScale(kNearnessScale);
    // The offset is 0 to 523, so leaves land between the right edge and 523 units left of it.
    const engine::Vec2 landing{width() - randomBelow(kLandingSpread), kLandingY};
    const float sway = randomBelow(kSwaySpreadDegrees);
    leaf->run(act::sequence({act::moveTo(kFallSeconds, landing), act::call([leaf] { resetLeafPos(leaf); })}));
    leaf->run(act::forever(act::orbit(kFallSeconds, 0, 360, kTumbleAxisDegrees)));
    // The two turns cancel out, so each 4 s cycle ends at the angle where it began.
    leaf->run(act::forever(
        act::sequence({act::rotateBy(kSwaySeconds, -sway, kSwayEase), act::rotateBy(kSwaySeconds, sway, kSwayEase)})));
}

void RotateTest::resetLeafPos(engine::Node* leaf) {
    leaf->removeFromParent();
}
