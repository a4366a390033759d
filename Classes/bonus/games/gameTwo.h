#pragma once

#include <vector>

#include "bonus/miniGame.h"

// Golden Dunes' sack pick: one of three sacks is lifted, and the prize under it counts up.
class gameTwo : public miniGame {
public:
    enum class Step { LiftChosen = 1, LiftOthers, CountUp };

    gameTwo() : miniGame(2) {}
    static gameTwo* create() { return engine::create<gameTwo>(); }
    static gameTwo* createGameTwo(int64_t stake, int bonusCount) {
        return build(&gameTwo::initGameTwo, stake, bonusCount);
    }
    bool initGameTwo(int64_t stake, int bonusCount);

    // A sack's tag is its place from the left.
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void cupAnim(Step step);
    // One frame of the count-up.
    void update(float seconds) override;

private:
    // Draws the win and writes the labels.
    void getNum();

    int64_t m_stake = 0;
    int m_chosen = 0;
    int64_t m_counted = 0;
    engine::Sprite* m_title = nullptr;
    std::vector<engine::Button*> m_sacks;
    std::vector<engine::Label*> m_labels;
};
