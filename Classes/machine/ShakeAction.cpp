/*
 * Shakes a node for a set time. startWithTarget notes where the node stands, update places it at a
 * fresh random offset from that point, and stop puts it back. Because offsets are not added up the
 * node does not drift, but other moves made during the shake are overwritten.
 */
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
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

ActionPtr ShakeAction::clone() const {
    // Copies the settings but not the start position, which startWithTarget takes from its own
    // node.
    return create(duration(), m_strengthX, m_strengthY);
}

ActionPtr ShakeAction::reverse() const {
    // Negated strengths only swap the ends of the range, so the shake covers the same area.
    return create(duration(), -m_strengthX, -m_strengthY);
}

void ShakeAction::startWithTarget(Node& node) {
    Tween::startWithTarget(node);
    m_startX = node.x();
    m_startY = node.y();
}

void ShakeAction::stop() {
    if (target()) target()->setPosition(m_startX, m_startY);
    Tween::stop();
}

void ShakeAction::update(float /*progress*/) {
    const float x = m_startX + fgRangeRand(-m_strengthX, m_strengthX);
    const float y = m_startY + fgRangeRand(-m_strengthY, m_strengthY);
    target()->setPosition(x, y);
}

float ShakeAction::fgRangeRand(float low, float high) {
    // lrand48 gives 0 to 2^31 - 1, so the quotient runs from 0 to about 1; one half lands midway
    // between low and high.
    return (high - low) * (static_cast<float>(lrand48()) / 2147483648.0f) + low;
}
