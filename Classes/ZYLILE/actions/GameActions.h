#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

// Locks a widget's touch for a while. A menu item or a layer is not locked, only unlocked at the end.
class GameAction_WidgetDelayTouch : public engine::Tween {
public:
    explicit GameAction_WidgetDelayTouch(float delay) : Tween(delay) {}
    static engine::Ptr<GameAction_WidgetDelayTouch> create(float delay);

    engine::ActionPtr clone() const override { return create(duration()); }
    engine::ActionPtr reverse() const { return clone(); }
    void startWithTarget(engine::Node& node) override;

protected:
    void update(float progress) override;
};

// Sets its target's z-order at a chosen point of a sequence.
class GameAction_NodeSwitchZorder : public engine::Tween {
public:
    static engine::Ptr<GameAction_NodeSwitchZorder> create(int zOrder);
    bool initWithTag(int zOrder);

    engine::ActionPtr clone() const override { return create(m_zOrder); }
    engine::ActionPtr reverse() const { return clone(); }

protected:
    void update(float progress) override;

private:
    int m_zOrder = 0;
};

// Shakes its target by up to the strengths, ever more gently, and puts it back even when it is cut short.
class GameAction_Shake2D : public engine::Tween {
public:
    static engine::Ptr<GameAction_Shake2D> create(float seconds, float strength);
    static engine::Ptr<GameAction_Shake2D> createWithStrength(float seconds, float strengthX, float strengthY);
    bool initWithDuration(float seconds, float strengthX, float strengthY);

    engine::ActionPtr clone() const override { return createWithStrength(duration(), m_strength.x, m_strength.y); }
    engine::ActionPtr reverse() const { return createWithStrength(duration(), -m_strength.x, -m_strength.y); }
    void startWithTarget(engine::Node& node) override;
    void stop() override;

protected:
    void update(float progress) override;

private:
    engine::Vec2 m_start;
    engine::Vec2 m_strength;
};
