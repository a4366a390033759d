#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// A trial of falling leaves. No screen uses it.
class RotateTest : public engine::Layer {
public:
    bool init() override;

    void createLeaves(float seconds);
    void runLeafAnimation(engine::Sprite* leaf);
    // Takes a leaf away once it has landed.
    static void resetLeafPos(engine::Node* leaf);
};
