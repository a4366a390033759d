#include "machine/ShakeAction.h"

#include <cstdlib>

#include "engine/scene/Node.h"

using namespace engine;

Ptr<ShakeAction> ShakeAction::create(float seconds, float strength) {
    return create(seconds, strength, strength);
}

Ptr<ShakeAction> ShakeAction::create(float seconds, float strengthX, float strengthY) {
    auto action = makePtr<ShakeAction>();
    action->initWithDuration(seconds, strengthX, strengthY);
    return action;
}

bool ShakeAction::initWithDuration(float seconds, float strengthX, float strengthY) {
    setDuration(seconds);
    m_strength = {strengthX, strengthY};
    return true;
}

ActionPtr ShakeAction::clone() const {
    return create(duration(), m_strength.x, m_strength.y);
}

ActionPtr ShakeAction::reverse() const {
    return create(duration(), -m_strength.x, -m_strength.y);
}

void ShakeAction::startWithTarget(Node& node) {
    Tween::startWithTarget(node);
    m_start = node.position();
}

void ShakeAction::stop() {
    if (target()) target()->setPosition(m_start);
    Tween::stop();
}

void ShakeAction::update(float /*progress*/) {
    const Vec2 offset{fgRangeRand(-m_strength.x, m_strength.x), fgRangeRand(-m_strength.y, m_strength.y)};
    target()->setPosition(m_start + offset);
}

float ShakeAction::fgRangeRand(float low, float high) {
    return (high - low) * (static_cast<float>(lrand48()) / 2147483648.0f) + low;
}
