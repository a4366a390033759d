#pragma once

#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/pegDrop.h"

class flowerSprite;

// Firefly Forest's peg drop: one of five flowers bounces down through the pegs into a basket with a prize.
class gameThree : public miniGame {
public:
    gameThree() : miniGame(3) {}
    ~gameThree() override;
    static gameThree* create() { return engine::create<gameThree>(); }
    static gameThree* createGameThree(int64_t stake, int bonusCount) {
        return build(&gameThree::initGameThree, stake, bonusCount);
    }
    // Null when no peg drop exists.
    static gameThree* getInstace() { return s_instance; }
    bool initGameThree(int64_t stake, int bonusCount);

    // Hangs up fresh flowers and deals the prizes.
    void gameReset();
    // A flower's tag is its place from the left.
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);

    // --- For the falling flower

    const engine::Node& peg(int index) const { return *m_pegs[index]; }
    engine::Label& slotLabel(int slot) const { return *m_slotLabels[slot]; }
    void setLandingSlot(int slot) { m_landingSlot = slot; }
    void gameEnd();

private:
    void buildBoard();
    // Marks the game as ended.
    void getGameSta() { m_ended = true; }

    static inline gameThree* s_instance = nullptr;

    int64_t m_stake = 0;
    int m_landingSlot = 0;
    bool m_ended = false;
    std::vector<int64_t> m_awards;  // By slot.
    engine::Label* m_title = nullptr;
    std::vector<engine::Sprite*> m_pegs;
    std::vector<flowerSprite*> m_flowers;
    std::vector<engine::Label*> m_slotLabels;
};
