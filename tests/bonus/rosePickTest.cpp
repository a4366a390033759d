/*
 * Plays the rose bonus through its screen and checks that the amounts on the five roses, the win
 * and the payout agree. A test swaps in its own prize table, wins the bonus, waits for its turn,
 * taps a rose and then reads the labels. The labels stay hidden until the reveal, so the waits
 * between tapping and reading are part of what is tested.
 */
#include <fmt/format.h>

#include "engine/nodes/Label.h"
#include "tests/bonus/TestBonus.h"
#include "tests/bonus/tableXml.h"

namespace {

constexpr int kRoseCastle = 8;

const engine::Label& amountOnRose(int tag) {
    return dynamic_cast<engine::Label&>(*TestBonus::open()->childByTag(tag)->children().at(0));
}

// From the left; -1 while hidden.
std::vector<int64_t> amountsOnRoses() {
    std::vector<int64_t> amounts;
    for (int tag = 0; tag < 5; ++tag) {
        const engine::Label& label = amountOnRose(tag);
        // std::stoll throws on text that does not start with a number and stops at a separator, so
        // a shown label must hold plain digits.
        amounts.push_back(label.isShown() ? std::stoll(label.text()) : -1);
    }
    return amounts;
}

using RosePick = WithBonusSymbols;
INSTANTIATE_TEST_SUITE_P(Symbols, RosePick, WithBonusSymbols::counts());

TEST_P(RosePick, PaysWhatThePickedRoseCountsUpTo) {
    TestBonus game(kRoseCastle, {.seed = static_cast<uint32_t>(GetParam())});
    // No multiple of the fifty counting steps, and two rows alike.
    game.replaceAsset("xml/sgame6Cfg.xml", tableXml({{7, 20}, {3, 20}, {7, 20}, {1'000'000'001, 20}, {11, 20}}));
    game.winBonus(GetParam());
    std::vector<int64_t> prizes{7, 3, 7, 1'000'000'001, 11};
    // Needs 64 bits: 1'000'000'001 times a bet of 3 is already beyond a 32-bit int.
    for (int64_t& prize : prizes) prize *= int64_t{game.bet()} * stakeFactor();
    EXPECT_TRUE(game.shows(fmt::format("{}", fmt::join(prizes, ","))));

    const int picked = GetParam() - 2;
    game.tap(game.open()->childByTag(0));  // Too early: the roses are still fading in.
    ASSERT_TRUE(game.awaitTurn());
    game.tap(game.open()->childByTag(picked));
    game.wait(3.9);
    EXPECT_THAT(amountsOnRoses(), testing::Each(-1));
    game.wait(8);
    const std::vector<int64_t> shown = amountsOnRoses();
    // Which rose bears which prize is left open, but the 7 must turn up twice.
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(prizes));
    EXPECT_EQ(game.awaitWin(), shown[picked]);
    game.expectPays(shown[picked]);
}

TEST(Roses, LongAmountsStayOnASquareScreen) {
    TestBonus game(kRoseCastle, {.windowSize = {960, 720}});
    game.replaceAsset("xml/sgame6Cfg.xml", tableXml(std::vector(5, std::vector{1'000'000, 20})));
    game.winBonus(3);
    ASSERT_TRUE(game.awaitTurn());
    game.tap(game.open()->childByTag(0));
    game.wait(8.5);  // The winning amount is at its largest.
    // The bounds 160 and 1120 are 960 apart, the width of the window.
    EXPECT_GE(amountOnRose(0).worldBox().x, 160);
    EXPECT_LE(amountOnRose(4).worldBox().right(), 1120);
}

TEST(Roses, OnlyTheFirstPickCountsEvenWhenItWinsNothing) {
    TestBonus game(kRoseCastle);
    // The row worth 0 holds the whole 100, so it is the one won.
    game.replaceAsset("xml/sgame6Cfg.xml", tableXml({{0, 100}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    game.winBonus(3);
    ASSERT_TRUE(game.awaitTurn());
    game.tap(game.open()->childByTag(1));
    game.tap(game.open()->childByTag(3));
    game.wait(6);
    EXPECT_THAT(amountsOnRoses(),
                testing::ElementsAre(testing::Gt(0), 0, testing::Gt(0), testing::Gt(0), testing::Gt(0)));
    EXPECT_EQ(game.awaitWin(), 0);
    game.expectPays(0);
}

}  // namespace
