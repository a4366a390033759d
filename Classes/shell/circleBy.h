#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// A sprite that circles a point clockwise from the top, one step a frame. No screen uses it.
class circleBy : public engine::Sprite {
public:
    // `period` is the seconds of one turn at the set frame rate. Null when the frame is missing.
    static circleBy* create(const std::string& frameName, float period, engine::Vec2 center, float radius);
    void initCirele(float period, engine::Vec2 center, float radius);

    void update(float seconds) override;

private:
    engine::Vec2 center_;
    float radius_ = 0;
    float radiansPerStep_ = 0;
    float step_ = 1;
};
