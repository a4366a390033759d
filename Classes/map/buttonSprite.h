#pragma once

#include "engine/nodes/Sprite.h"

// A world's picture on the map, with its padlock and the level that opens it. The map does the hit test.
class buttonSprite : public engine::Sprite {
public:
    // The index counts from 0.
    static buttonSprite* create(const char* frame, int index);
    bool initImage(const char* frame, int index);

    // Unlocking changes the look for good: locking again only changes what isLock says.
    void setLock(bool locked);
    bool isLock() const { return lock; }

private:
    engine::Sprite* m_lockIcon = nullptr;
    engine::Node* m_levelLabel = nullptr;
    bool lock = true;
};
