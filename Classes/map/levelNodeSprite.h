#pragma once

#include "engine/nodes/Sprite.h"

// One dot of the path between the worlds. Its index is the experience level that lights it.
class levelNodeSprite : public engine::Sprite {
public:
    static levelNodeSprite* create(int level);
    bool initNode(int level);

    // Lights it, with a little pop.
    void startRun();
    int getIndex() const { return index; }
    void setIndex(int level) { index = level; }

private:
    engine::Sprite* m_light = nullptr;
    int index = -1;
};
