#pragma once

#include "engine/scene/Action.h"

// Throws a node about its position, by a fresh random offset every frame, and puts it back at the end.
class ShakeAction : public engine::Tween {
public:
    static engine::Ptr<ShakeAction> create(float seconds, float strength);
    static engine::Ptr<ShakeAction> create(float seconds, float strengthX, float strengthY);
    bool initWithDuration(float seconds, float strengthX, float strengthY);

    engine::ActionPtr clone() const override;
    engine::ActionPtr reverse() const;
    void startWithTarget(engine::Node& node) override;
    void stop() override;

protected:
    void update(float progress) override;

private:
    static float fgRangeRand(float low, float high);

    float m_startX = 0;
    float m_startY = 0;
    float m_strengthX = 0;  // The largest offsets.
    float m_strengthY = 0;
};
