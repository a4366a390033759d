#pragma once

#include "bonus/rules/pegDrop.h"
#include "engine/nodes/Sprite.h"

// A flower of the peg drop. Once released it falls a unit a frame and bounces off the pegs of gameThree's board.
class flowerSprite : public engine::Sprite {
public:
    static flowerSprite* create(int column, int columns, int rows);

    engine::Sprite& picture() const { return *m_picture; }
    void startRun() { startUpdates(); }
    void update(float seconds) override;

private:
    void initNode(int column, int columns, int rows);
    void doVeer();
    void setDirection(bool right);
    void doEnd(int slot);
    void endCB();

    bonus::PegBoard m_board;
    engine::Sprite* m_picture = nullptr;
    int m_target = 0;
};
