#pragma once

#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/prizePick.h"

// Coral Cove's seashell pick: one of five shells is opened, and a bubble lifts its prize.
class gameOne : public miniGame {
public:
    enum class Step { Shake = 1, OpenAll, OpenChosen, OpenOthers };

    gameOne() : miniGame(1) {}
    static gameOne* create() { return engine::create<gameOne>(); }
    static gameOne* createGameOne(int64_t stake, int bonusCount) {
        return build(&gameOne::initGameOne, stake, bonusCount);
    }
    bool initGameOne(int64_t stake, int bonusCount);

    // A shell's tag is its place from the left.
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void seashellAnim(Step step);
    int64_t getGoldNum() const;
    // True until a shell is chosen.
    bool checkFinish() const { return m_chosen == kNone; }
    // Shows every shell open.
    void setSeashellBK();

private:
    static constexpr int kNone = -1;

    void shakeChosen();
    void openChosen();
    void openOthers(float bubbleDelay);
    void openShell(int shell);
    engine::Sprite* releaseBubble(int shell, const char* font, float delay);

    bonus::PrizeTable m_table;
    int64_t m_stake = 0;
    int m_chosen = kNone;
    std::vector<engine::Button*> m_shells;
    std::vector<int64_t> m_prizes;  // What each shell shows.
};
