#pragma once

#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/statueLadder.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

// Idol Island's mini-game: each statue touched climbs the ladder of rewards or fails. The statues' tags run from 0 at
// the bottom of the stairs.
class gameEleven : public miniGame {
public:
    enum class Step { ShowHeldReward = 1, StatuesReturn, Accept, PassSound, FailSound };

    gameEleven() : miniGame(11) {}
    static gameEleven* create();
    static gameEleven* createGameEleven(int64_t stake, int bonusCount);
    bool initGameEleven(int64_t stake, int bonusCount);

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    // Draws the result of the next step.
    bool checkPass() const;
    void doAnim(Step step);

private:
    void addRewardBoard();
    engine::ActionPtr stepAction(Step step);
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
