/*
 * Three tweens that do their work on the target from update. The touch lock is set in
 * startWithTarget and lifted by the update that finds the tween done, the z-order switch writes
 * its stored value whenever it is updated, and the shake swings around the position recorded at
 * its start.
 */
#include "ZYLILE/actions/GameActions.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

using engine::Node;
using engine::Ptr;

namespace {

// Swings a second; they differ so that the target does not just slide along one line.
constexpr engine::Vec2 kShakeFrequency{13, 17};

template <class... Kinds>
bool isOneOf(const Node& node) {
    // Subclasses match as well, because dynamic_cast accepts derived types.
    return (dynamic_cast<const Kinds*>(&node) || ...);
}

bool isWidget(const Node& node) {
    // A menu item is ruled out even if it is also one of the widget kinds, so startWithTarget
    // leaves it unlocked.
    return isOneOf<engine::Button, engine::ImageView, engine::Layout, engine::ScrollView>(node) &&
           !isOneOf<engine::MenuItem>(node);
}

}  // namespace

Ptr<GameAction_WidgetDelayTouch> GameAction_WidgetDelayTouch::create(float delay) {
    return engine::makePtr<GameAction_WidgetDelayTouch>(delay);
}

void GameAction_WidgetDelayTouch::startWithTarget(Node& node) {
    if (isWidget(node)) node.setTouchEnabled(false);
    Tween::startWithTarget(node);
}

void GameAction_WidgetDelayTouch::update(float /*progress*/) {
    if (!isDone() || !target()) return;
    if (isWidget(*target()) || isOneOf<engine::MenuItem, engine::Layer>(*target())) target()->setTouchEnabled(true);
}

Ptr<GameAction_NodeSwitchZorder> GameAction_NodeSwitchZorder::create(int zOrder) {
    auto action = engine::makePtr<GameAction_NodeSwitchZorder>();
    action->initWithTag(zOrder);
    return action;
}

bool GameAction_NodeSwitchZorder::initWithTag(int zOrder) {
    m_zOrder = zOrder;
    return true;
}

void GameAction_NodeSwitchZorder::update(float /*progress*/) {
    target()->setZOrder(m_zOrder);
}

Ptr<GameAction_Shake2D> GameAction_Shake2D::create(float seconds, float strength) {
    return createWithStrength(seconds, strength, strength);
}

Ptr<GameAction_Shake2D> GameAction_Shake2D::createWithStrength(float seconds, float strengthX, float strengthY) {
    auto action = engine::makePtr<GameAction_Shake2D>();
    action->initWithDuration(seconds, strengthX, strengthY);
    return action;
}

bool GameAction_Shake2D::initWithDuration(float seconds, float strengthX, float strengthY) {
    setDuration(seconds);
    m_strength = {strengthX, strengthY};
    return true;
}

void GameAction_Shake2D::startWithTarget(Node& node) {
    // Both update and stop work from this position, so it is taken before the tween begins.
    m_start = node.position();
    Tween::startWithTarget(node);
}

void GameAction_Shake2D::update(float progress) {
    // The product of progress and duration is the elapsed time, so the pace does not depend on the
    // length: after 0.5 seconds x has made 6.5 swings.
    const engine::Vec2 phase = kShakeFrequency * engine::toRadians(360 * progress * duration());
    const engine::Vec2 swing{m_strength.x * std::sin(phase.x), m_strength.y * std::sin(phase.y)};
    // The factor falls from 1 to 0: a strength of 10 allows at most 5 at half time, and progress 1
    // lands on m_start.
    target()->setPosition(m_start + swing * (1 - progress));
}

void GameAction_Shake2D::stop() {
    if (target()) target()->setPosition(m_start);
    Tween::stop();
}
