#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"

// One coin of the rain. It hands itself back when it has fallen to where it started.
class freeCoinSprite : public engine::Sprite {
public:
    static freeCoinSprite* create();

    void initImage();
    void resetSprite();
    void startAction();
    void stopCoinAction();
    void update(float seconds) override;

private:
    engine::Sprite* m_coin = nullptr;
    engine::Vec2 m_speed;  // Units a second.
    float m_size = 1;
};

// Coins that jump from the layer's origin for as long as it lives: the sign that the hourly bonus is ready. There is
// one at a time.
class freeBounsEffectLayer : public engine::Layer {
public:
    static freeBounsEffectLayer* create() { return engine::create<freeBounsEffectLayer>(); }
    // Null when there is none.
    static freeBounsEffectLayer* getInstance() { return s_instance; }

    ~freeBounsEffectLayer() override;
    bool init() override;
    void update(float seconds) override;

    void startEffect();
    void stopEffect();
    void pushCoinToNouseVec(freeCoinSprite* coin);

private:
    static inline freeBounsEffectLayer* s_instance = nullptr;

    // The layer owns the coins as its children.
    std::vector<freeCoinSprite*> m_flyingCoins;
    std::vector<freeCoinSprite*> m_idleCoins;
    int m_frames = 0;
};
