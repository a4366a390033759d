/*
 * Flies an icon along a spline and reports its landing through endCallback. The three moveNode
 * methods differ only in bend, duration and what happens on landing, and share fly() for the rest.
 * The sprite does not take itself off its parent, so with an empty endCallback it stays where it
 * landed.
 */
#include "shell/moveSprite.h"

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/scene/Actions.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kArcSeconds = 0.8f;
constexpr float kSidewaysSpeed = 1000;  // Units a second.
constexpr float kShortestSidewaysSeconds = 0.6f;
constexpr unsigned kPulses = 3;
constexpr float kPulseScale = 1.3f;
constexpr float kHalfPulseSeconds = 0.05f;

}  // namespace

moveSprite* moveSprite::create(const std::string& frame) {
    auto* sprite = engine::make<moveSprite>();
    sprite->setFrame(frame);
    return sprite;
}

void moveSprite::moveNode1(Vec2 from, Vec2 to, float delay) {
    // The bend leans to the right as well as up: a flight of 900 units shifts the middle by 100.
    const Vec2 bend{(to - from).length() / 9, ZYL_Helper::rndInt(50, 60)};
    fly(from, bend, to, delay, kArcSeconds, &moveSprite::removeSelf);
}

void moveSprite::moveNode2(Vec2 from, Vec2 to, float delay) {
    const float distance = (to - from).length();
    const Vec2 bend{distance / 5 + static_cast<float>(ZYL_Helper::rndInt(-20, 20)), 0};
    // Up to 600 units the minimum of 0.6 s applies; 1500 units take 1.5 s.
    fly(from, bend, to, delay, std::max(distance / kSidewaysSpeed, kShortestSidewaysSeconds), &moveSprite::removeSelf);
}

void moveSprite::moveNode3(Vec2 from, Vec2 to, float delay) {
    fly(from, {0, ZYL_Helper::rndInt(100, 120)}, to, delay, kArcSeconds, &moveSprite::runEndAction);
}

void moveSprite::fly(Vec2 from, Vec2 bend, Vec2 to, float delay, float seconds, void (moveSprite::*onLanding)()) {
    setPosition(from);
    // From (0, 0) to (900, 0) with a bend of (100, 50), the path passes through (550, 50).
    run(act::sequence({act::wait(delay), act::splineThrough(seconds, {from, (from + to) / 2 + bend, to}),
                       act::call([this, onLanding] { (this->*onLanding)(); })}));
}

void moveSprite::runEndAction() {
    // Each pulse ends at scale 1, whatever scale the owner had set before. Three pulses delay the
    // callback by 0.3 s.
    const auto pulse = act::sequence({act::scaleTo(kHalfPulseSeconds, kPulseScale, engine::ease::sineInOut),
                                      act::scaleTo(kHalfPulseSeconds, 1, engine::ease::sineInOut)});
    run(act::sequence({act::repeat(pulse, kPulses), act::call([this] { removeSelf(); })}));
}

void moveSprite::removeSelf() {
    // A copy, because the owner may give the sprite its next flight from inside the callback.
    if (const auto callback = endCallback) callback(this);
}
