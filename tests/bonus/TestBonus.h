#pragma once

#include "bonus/miniGame.h"
#include "shell/counters.h"
#include "shell/stageAnimation.h"
#include "tests/machine/TestMachine.h"

// A mini-game, won on its machine's reels and played by taps.
//   TestBonus game(2);
//   game.winBonus(4);
//   game.tap("sack_1.png");
//   game.expectPays(game.awaitWin());
class TestBonus : public TestMachine {
public:
    explicit TestBonus(int machine, const TestGameOptions& options = {}) : TestMachine(options, machine) {}

    // Null while none is open.
    static miniGame* open() { return dynamic_cast<miniGame*>(sideGame()); }
    // Credits saved since the game opened.
    int64_t gained() const { return savedGold() - m_goldAtOpening; }

    // Spins to a window with these symbols and no paying line, and waits for the game to open.
    void winBonus(int bonusSymbols, int scatters = 0) {
        spinTo(featureWindow(bonusSymbols, scatters));
        m_goldAtOpening = savedGold();
        ASSERT_TRUE(waitUntil(open, 10)) << "no mini-game opened";
    }

    // Waits for the player's turn. False when the game reaches its win display instead.
    bool awaitTurn() {
        EXPECT_TRUE(waitUntil([] { return isOver() || open()->isEnabled(); })) << "the game is stuck";
        return !isOver() && open()->isEnabled();
    }

    // Waits for the win display and returns its amount.
    int64_t awaitWin() {
        EXPECT_TRUE(waitUntil(isOver)) << "the game does not end";
        wait(0.5);  // The amount fades in.
        const int64_t win = open() ? open()->win() : -1;
        EXPECT_TRUE(find<stageAnimation>() && shows(amountText(win))) << "no display of " << win;
        return win;
    }

    // The game closes having paid this much in all, pays nothing later, and the reels spin again.
    void expectPays(int64_t amount) {
        ASSERT_TRUE(waitUntil([] { return !sideGame(); })) << "the game does not close";
        wait(stageAnimation::kWinDisplaySeconds + 1);
        EXPECT_EQ(gained(), amount);
        tapSpin();
        EXPECT_TRUE(isSpinning()) << "the reels stay locked";
    }

private:
    static bool isOver() { return !open() || !open()->isVisible(); }

    Window featureWindow(int bonusSymbols, int scatters) const {
        const int reelCount = tables.shape.reels;
        Window window(tables.shape.rows, std::string("12345", reelCount));
        for (int i = 0; i < bonusSymbols + scatters; ++i) {
            window.at(i / reelCount).at(i % reelCount) = i < bonusSymbols ? 'B' : 'S';
        }
        return window;
    }

    int64_t m_goldAtOpening = 0;
};

// For TEST_P: every number of bonus symbols that pays differently, and one beyond.
class WithBonusSymbols : public testing::TestWithParam<int> {
public:
    static auto counts() { return testing::Values(3, 4, 5, 6); }
    // What most games multiply the bet by.
    static int stakeFactor() { return std::min(GetParam(), 5) - 2; }
    // 1, 2, 4 and 4.
    static int doubledFactor() { return 1 << (stakeFactor() - 1); }
};
