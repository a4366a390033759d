#pragma once

#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/statueLadder.h"

// Idol Island's statue ladder: each statue touched climbs a rung of rewards or fails.
class gameEleven : public miniGame {
public:
    enum class Step { ShowHeldReward = 1, StatuesReturn, Accept, PassSound, FailSound };

    gameEleven() : miniGame(11) {}
    static gameEleven* create() { return engine::create<gameEleven>(); }
    static gameEleven* createGameEleven(int64_t stake, int bonusCount) {
        return build(&gameEleven::initGameEleven, stake, bonusCount);
    }
    bool initGameEleven(int64_t stake, int bonusCount);

    // A statue's tag is its place from the bottom of the stairs.
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    // Draws the result of the next step.
    bool checkPass() const;
    void doAnim(Step step);

private:
    void addRewardBoard();
    engine::ActionPtr stepAction(Step step) { return steps(&gameEleven::doAnim, {{step}}); }
    void revealMarks(int chosen, bool passed);
    engine::ActionPtr flightToFailBoard();
    engine::ActionPtr flightToHeldReward();
    void climb();

    bonus::StatueLadder m_ladder;
    std::vector<engine::Button*> m_statues;
    std::vector<engine::Label*> m_rewardLabels;
    engine::Sprite* m_heldFrame = nullptr;
    engine::Label* m_heldLabel = nullptr;
};
