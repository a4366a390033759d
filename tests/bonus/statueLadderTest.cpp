/*
 * Checks the statue game twice over: played by taps on the screen, and as bare rules without a
 * screen. In play, a pass moves the player up one rung of the table, and the game ends at the
 * second failure or on the top rung, paying the rung reached. The rule tests cover the chance of a
 * pass and the place of the failure mark.
 */
#include "bonus/rules/statueLadder.h"

#include <set>

#include "engine/nodes/Label.h"
#include "tests/bonus/TestBonus.h"
#include "tests/bonus/tableXml.h"

namespace {

constexpr int kIdolIsland = 11;
// Rolls run from 0 to 100, which makes 101 of them, so a chance of 100 would still leave one roll
// that fails.
constexpr int kCertain = 101;

// Touches the statues in turn until the game ends. Gives the marks that lay under them: P for a pass, F for a failure.
std::string climb(TestBonus& game) {
    std::string results;
    // The limit of 20 ends the loop if the game keeps offering turns.
    while (game.awaitTurn() && results.size() < 20) {
        const engine::Node* statue = game.open()->childByTag(results.size() % 3);
        game.tap(statue);
        game.tap(game.open()->childByTag((results.size() + 1) % 3));  // During the reveal: no second step.
        for (const engine::Sprite* mark : game.findFrames("mark_lab_pass.png")) {
            // Marks are matched by position, so those revealed under the other two statues are not
            // counted.
            if (mark->position() == statue->position()) results += 'P';
        }
        for (const engine::Sprite* mark : game.findFrames("mark_lab_fail.png")) {
            if (mark->position() == statue->position()) results += 'F';
        }
    }
    return results;
}

using StatueClimb = WithBonusSymbols;
INSTANTIATE_TEST_SUITE_P(Symbols, StatueClimb, WithBonusSymbols::counts());

TEST_P(StatueClimb, PaysOneRungForEveryPassShown) {
    TestBonus game(kIdolIsland, {.seed = static_cast<uint32_t>(GetParam())});
    game.winBonus(GetParam());
    const auto passes = std::ranges::count(climb(game), 'P');
    // The number of passes is the index of the rung: none pays the first row, and two pay the
    // third.
    const int64_t reward = int64_t{game.bet()} * stakeFactor() * bonus::loadStatueTable().at(passes).first;
    EXPECT_EQ(game.awaitWin(), reward);
    game.expectPays(reward);
}

TEST(Statues, EndAtTheSecondFailureOrOnTheTopRung) {
    struct Case {
        std::vector<std::vector<int>> rungs;
        std::string results;
        int64_t bets;
    };
    // In the second case the first rung is a sure pass to the rung worth 5, where a chance of 0
    // fails twice, so 5 bets are paid. In the third, two passes reach the top and its own chance
    // is not needed.
    const Case cases[] = {
        {{{2, 0}, {5, kCertain}}, "FF", 2},
        {{{2, kCertain}, {5, 0}, {9, kCertain}}, "PFF", 5},
        {{{2, kCertain}, {5, kCertain}, {2'000'000'000, kCertain}}, "PP", 2'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        TestBonus game(kIdolIsland);
        game.replaceAsset(bonus::kStatueTable, tableXml(c.rungs));
        game.winBonus(3);
        EXPECT_EQ(climb(game), c.results);

        const int64_t reward = c.bets * game.bet();
        // The label is found by its place in the node tree, so a change in the order of children
        // breaks this line.
        const engine::Node* held = game.open()->children().at(1)->children().back().get();
        EXPECT_EQ(dynamic_cast<engine::Label&>(*held->children().at(0)).text(), amountText(reward) + " credits");
        game.expectPays(reward);
    }
}

TEST(StatueRules, AChanceCountsOutOf101) {
    for (const int chance : {0, 1, 100, kCertain}) {
        const bonus::StatueLadder ladder({{1, chance}, {2, 0}}, 1);
        int passing = 0;
        for (int roll = 0; roll <= 100; ++roll) passing += ladder.passes(roll);
        EXPECT_EQ(passing, chance);
    }
}

TEST(StatueRules, TheOneFailureLiesUnderTheChosenStatueOrUnderEitherOther) {
    // A fixed seed makes the 40 deals the same on each run.
    srand48(1);
    for (const bool passed : {false, true}) {
        std::set<ptrdiff_t> failurePlaces;
        for (int deal = 0; deal < 40; ++deal) {
            const auto marks = bonus::dealStatueMarks(1, passed);
            EXPECT_EQ(std::ranges::count(marks, bonus::StatueMark::Fail), 1);
            failurePlaces.insert(std::ranges::find(marks, bonus::StatueMark::Fail) - marks.begin());
        }
        // Statue 1 is the chosen one: after a pass the failure must have been seen at both 0 and
        // 2, after a failure only at 1.
        EXPECT_EQ(failurePlaces, passed ? (std::set<ptrdiff_t>{0, 2}) : std::set<ptrdiff_t>{1});
    }
}

}  // namespace
