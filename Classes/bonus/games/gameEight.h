#pragma once

#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/prizePick.h"

// Rose Castle's rose pick: one of five roses is picked, and then all of them count up their prizes.
class gameEight : public miniGame {
public:
    enum class Step { Appear = 1, Blink, Accept, ShakePicked, Reveal, Finish };

    gameEight() : miniGame(8) {}
    static gameEight* create() { return engine::create<gameEight>(); }
    static gameEight* createGameEight(int64_t stake, int bonusCount) {
        return build(&gameEight::initGameEight, stake, bonusCount);
    }
    bool initGameEight(int64_t stake, int bonusCount);

    // A rose's tag is its place from the left.
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void flowerAnim(Step step);
    // One step of the count-up.
    void labAnim();
    // Draws the win.
    int64_t getGoldNum() const;
    void showWinGold() override;

private:
    struct Rose {
        engine::Button* button = nullptr;
        engine::Label* label = nullptr;
        int64_t counted = 0;
    };

    void addHeadlines();
    void addRoses();
    engine::Sprite* addGlow(const Rose& rose);
    void shakePicked();
    void reveal();

    int64_t m_stake = 0;
    bonus::PrizeTable m_table;
    std::vector<int64_t> m_prizes;  // From the reveal on, one for each rose.
    std::vector<Rose> m_roses;
    int m_picked = 0;
};
