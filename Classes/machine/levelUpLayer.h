#pragma once

#include "engine/scene/Layer.h"

// Shows a new level with its top bet and reward, opens the world that comes with it, and closes by itself.
class levelUpLayer : public engine::Layer {
public:
    static levelUpLayer* create();
    static levelUpLayer* createLevelUp(int level, int topBet, int reward);

private:
    void initLevelUp(int level, int topBet, int reward);
    void addAmount(int amount, engine::Vec2 offset);
    // Announces the new world.
    void removeAni(float seconds);
    static void shakre();
    void removeSelf(float seconds);
};
