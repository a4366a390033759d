#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"

// One coin of the fountain.
class coinSprite : public engine::Sprite {
public:
    static coinSprite* create();

    void initImage();
    void resetSprite();
    void startAction();
    void stopCoinAction();
    void update(float seconds) override;
    bool isFlying() const { return m_flying; }

private:
    engine::Sprite* m_coin = nullptr;
    engine::Vec2 m_speed;  // Units a frame.
    float m_size = 1;
    float m_elapsed = 0;
    bool m_flying = false;
};

// A fountain that throws twenty coins up from its origin each time it is fired.
class spurtCoinLayer : public engine::Layer {
public:
    static spurtCoinLayer* create() { return engine::create<spurtCoinLayer>(); }

    bool init() override;
    void startSpurtCoin();
    void resetCoin();
    void update(float seconds) override;

private:
    std::vector<engine::Ptr<coinSprite>> m_coins;
    size_t m_nextCoin = 0;
    int m_frames = 0;
};
