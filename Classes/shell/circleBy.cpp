/*
 * Moves a sprite round a circle by counting updates instead of time, so its real speed follows the
 * frame rate.
 */
#include "shell/circleBy.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Stage.h"

circleBy* circleBy::create(const std::string& frameName, float period, engine::Vec2 center, float radius) {
    auto* sprite = engine::make<circleBy>();
    sprite->setFrame(frameName);
    if (!sprite->hasPicture()) return nullptr;
    sprite->setPosition(center);
    sprite->initCirele(period, center, radius);
    return sprite;
}

void circleBy::initCirele(float period, engine::Vec2 center, float radius) {
    center_ = center;
    radius_ = radius;
    // A period of 2 s at 1/60 s gives 120 steps of 3 degrees. A period of 0 leaves the sprite
    // standing at the top.
    const float stepsPerTurn = period / engine::stage().frameInterval();
    radiansPerStep_ = stepsPerTurn == 0 ? 0 : 2 * std::numbers::pi_v<float> / stepsPerTurn;
    step_ = 1;
    startUpdates();
}

void circleBy::update(float /*seconds*/) {
    // Sine for x and cosine for y start at the top; a quarter turn later the sprite is right of
    // the centre.
    const float angle = radiansPerStep_ * step_++;
    setPosition(center_ + engine::Vec2{std::sin(angle), std::cos(angle)} * radius_);
}
