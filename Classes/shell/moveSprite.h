#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

// An icon that flies along a curve and then tells its owner, who removes or reuses it. Each flight puts it at `from`
// at once and leaves after the delay.
class moveSprite : public engine::Sprite {
public:
    static moveSprite* create(const std::string& frame);

    // An arc upwards, in 0.8 s.
    void moveNode1(engine::Vec2 from, engine::Vec2 to, float delay);
    // An arc sideways, the longer the further it goes.
    void moveNode2(engine::Vec2 from, engine::Vec2 to, float delay);
    // A high arc in 0.8 s, and a pulse on landing.
    void moveNode3(engine::Vec2 from, engine::Vec2 to, float delay);
    void runEndAction();
    // Only calls endCallback.
    void removeSelf();

    std::function<void(engine::Object* sprite)> endCallback;

private:
    // `bend` moves the middle of the path off the straight line.
    void fly(engine::Vec2 from, engine::Vec2 bend, engine::Vec2 to, float delay, float seconds,
             void (moveSprite::*onLanding)());
};
