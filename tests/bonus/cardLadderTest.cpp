/*
 * Drives the higher-or-lower game at two levels: its rules on a bare ladder with scripted dice,
 * then the whole game of machine 5 by presses on the screen. A guess loads its roll, so that a
 * test decides whether a step is won or lost. Each step adds its own prize to a running total, and
 * the tests compare three things: the total gained so far, the lit step on the screen, and the sum
 * paid at the end.
 */
#include "bonus/games/gameFive.h"
#include "bonus/pieces/cardSheet.h"
#include "engine/nodes/Label.h"
#include "tests/bonus/LoadedDice.h"
#include "tests/bonus/TestBonus.h"

namespace {

using bonus::CardLadder;

TEST(CardLadder, TheNextCardAgreesWithTheOutcome) {
    struct Case {
        int shown;
        bool higher;
        int roll;
        bool won;
        int lowest, highest;
    };
    const Case cases[] = {
        {5, true, 70, true, 6, 12},   {5, true, 71, false, 1, 4},  {5, false, 70, true, 2, 4},
        {5, false, 71, false, 6, 13}, {11, true, 1, true, 12, 12}, {3, false, 1, true, 2, 2},
        {12, true, 1, false, 2, 11},  {2, false, 1, false, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << (c.higher ? " higher, " : " lower, ") << c.roll);
        // Both ends of the range the new card is drawn from are forced, so a range that is one
        // rank too wide or narrow fails. Guessing higher on a 5 with roll 70 wins and must give 6
        // at one end and 12 at the other.
        for (const int end : {LoadedDice::kLowest, LoadedDice::kHighest}) {
            CardLadder ladder(100, 3);
            ladder.dealFirstCard(LoadedDice::of({bonus::kClubs, c.shown}));
            EXPECT_EQ(ladder.guess(c.higher, LoadedDice::of({c.roll, end})), c.won);
            EXPECT_EQ(ladder.card().rank, end == LoadedDice::kLowest ? c.lowest : c.highest);
            EXPECT_EQ(ladder.card().suit, bonus::kClubs);
        }
    }
}

class LadderPlayer : public TestBonus {
public:
    explicit LadderPlayer(int bonusSymbols) : TestBonus(5) { winBonus(bonusSymbols); }

    void guess(int roll) {
        // A failed ASSERT leaves this helper and not the test that called it, so the caller runs
        // on with its next check.
        ASSERT_TRUE(awaitTurn());
        const bonus::PlayingCard card = find<gameFive>()->ladder().card();
        EXPECT_NE(findFrame(cardFrame(card)), nullptr) << "another card is showing";
        const engine::Vec2 button = centerOf(findFrame(card.rank < 7 ? "highbut.png" : "lowerbut.png"));
        down(button);
        // The roll is loaded between press and release, so that the guess made on release is the
        // next to draw a percentage.
        loadNextPercent(roll);
        up(button);
        // Impatient taps must not deal another card.
        wait(0.5);
        tap("highbut.png");
        tap("lowerbut.png");
    }
};

class HigherOrLower : public WithBonusSymbols {};
INSTANTIATE_TEST_SUITE_P(Symbols, HigherOrLower, WithBonusSymbols::counts());

TEST_P(HigherOrLower, PaysEachStepAsItIsReachedAndShowsTheLast) {
    LadderPlayer game(GetParam());
    const int64_t unit = int64_t{game.bet()} * doubledFactor();
    for (const int total : {8, 18, 30}) {
        game.guess(70);
        ASSERT_TRUE(game.awaitTurn());
        EXPECT_EQ(game.gained(), total * unit);
        // One step may be lit at a time, and the label with the running total must lie inside its
        // frame.
        const auto lit = game.findFrames("kuanglv.png");
        ASSERT_EQ(lit.size(), 1);
        EXPECT_TRUE(std::ranges::any_of(game.findAll<engine::Label>(), [&](const engine::Label* label) {
            return label->text() == std::to_string(total * unit) && lit[0]->worldBox().contains(game.centerOf(label));
        }));
    }
    // The fourth guess loses with a roll that would have won the first. The announced win is the
    // last step's 12 units, while the account gets 8 + 10 + 12 = 30.
    game.guess(51);
    EXPECT_EQ(game.awaitWin(), 12 * unit);
    game.expectPays(30 * unit);
}

TEST(HigherOrLowerEnd, ComesWithAWrongFirstGuessOrAtTheTop) {
    {
        LadderPlayer game(3);
        game.guess(71);
        EXPECT_EQ(game.awaitWin(), 0);
        game.expectPays(0);
    }
    LadderPlayer game(3);
    for (int step = 0; step < CardLadder::kSteps; ++step) game.guess(5);
    EXPECT_EQ(game.awaitWin(), 26 * game.bet());
    game.expectPays(170 * game.bet());
}

}  // namespace
