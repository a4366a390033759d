#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"

// A bubble that rises, drifts and fades, and starts again at the bottom once it has left the window.
class bubbleSprite : public engine::Sprite {
public:
    static bubbleSprite* create();

    void initImage();
    void resetSprite();
    void startAction();
    void update(float seconds) override;

private:
    engine::Sprite* m_bubble = nullptr;
    engine::Vec2 m_speed;  // Units a frame.
    engine::Vec2 m_topSpeed;
};

// Lets a bubble go every second until there are eleven.
class bubbleLayer : public engine::Layer {
public:
    static bubbleLayer* create() { return engine::create<bubbleLayer>(); }

    bool init() override;
    void createBubble();
};
