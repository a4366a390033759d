#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

// Straight-line motions, in design units and seconds. Each starts where its target stands: `from` only measures the
// way. Input that makes no motion gives null.
class GameAction_Helper {
public:
    GameAction_Helper() = delete;

    static engine::ActionPtr create_ConstSpeedMotion_withTime(engine::Vec2 from, engine::Vec2 to, float seconds);
    static engine::ActionPtr create_ConstSpeedMotion_withVelocity(engine::Vec2 from, engine::Vec2 to, float speed);
    // For each point: its wait, then its move. The three lists are of one length.
    static engine::ActionPtr create_ConstSpeedMotion_withTime(engine::Vec2 from,
                                                              const std::vector<engine::Vec2>& points,
                                                              const std::vector<float>& times,
                                                              const std::vector<float>& waits);
    static engine::ActionPtr create_AcceleratedMotion_withTime(engine::Vec2 from, engine::Vec2 to, float seconds,
                                                               float startSpeed);
    // Speeds up, cruises and slows down, for these three times.
    static engine::ActionPtr create_AutoMotion_withTime(engine::Vec2 from, engine::Vec2 to, float speedUp, float cruise,
                                                        float slowDown);
};
