// The games of machines 1 to 4 and 6, played by taps. Each must pay what its screen showed.
#include <fmt/format.h>

#include <set>

#include "bonus/games/flowerSprite.h"
#include "bonus/pieces/cardSprite.h"
#include "shell/Tools.h"
#include "shell/ui.h"
#include "tests/bonus/TestBonus.h"
#include "tests/bonus/tableXml.h"

using engine::BitmapLabel;
using engine::Node;
using engine::Vec2;
using testing::UnorderedElementsAre;

namespace {

int64_t amountOn(const engine::Label& label) {
    // Without a colon find() gives npos, and adding 1 wraps it to 0, so the whole text is kept.
    // "YOU WIN:1,200" becomes "1,200" here and 1200 once the comma is gone.
    std::string text = label.text().substr(label.text().find(':') + 1);
    std::erase(text, ',');
    return Tools::str_to_longlong(text);
}

// The amounts that the open game shows, left to right.
std::vector<BitmapLabel*> amountLabels() {
    std::vector<BitmapLabel*> labels;
    TestBonus::open()->forEachInDrawOrder([&](Node& node) {
        auto* label = dynamic_cast<BitmapLabel*>(&node);
        // An empty label is skipped too, since its first character reads as the terminating zero,
        // which is no digit.
        if (label && label->isShown() && std::isdigit(label->text()[0])) labels.push_back(label);
    });
    // Callers use the position in this list as the number of a shell, sack, basket or place, so
    // the order must follow the screen and not the order of drawing.
    std::ranges::stable_sort(labels, {}, [](const Node* label) { return Harness::centerOf(label).x; });
    return labels;
}

std::vector<int64_t> amountsShown() {
    std::vector<int64_t> amounts;
    for (const BitmapLabel* label : amountLabels()) amounts.push_back(amountOn(*label));
    return amounts;
}

// The pair finder's cards are turned in order. Returns what the last one shows.
int64_t turnCardsToAPair(TestBonus& game) {
    // Mirrors what the game should know: the first value to come up twice ends the turn. The open
    // game must be enabled after each card until then and disabled right after it.
    std::multiset<int64_t> turned;
    int64_t value = 0;
    for (cardSprite* card : game.findAll<cardSprite>()) {
        game.tap(card);
        game.tap(card);  // A card is no pair with itself.
        // A card without a label is a blank and counts as 0, so two blanks end the turn just as
        // two equal prizes do.
        const auto* label = dynamic_cast<BitmapLabel*>(card->front().childByTag(cardSprite::kTagObject));
        value = label ? amountOn(*label) : 0;
        turned.insert(value);
        EXPECT_EQ(game.open()->isEnabled(), turned.count(value) == 1);
        if (!game.open()->isEnabled()) break;
    }
    return value;
}

class EarlyGames : public WithBonusSymbols {
protected:
    TestBonus& start(int machine) {
        // Replaces any earlier game of the fixture, so references from a former call are dead
        // afterwards. The symbol count serves as the seed as well as the size of the win.
        m_game.emplace(machine, TestGameOptions{.seed = static_cast<uint32_t>(GetParam())});
        m_game->winBonus(GetParam());
        return *m_game;
    }
    static int64_t stake() { return int64_t{TestBonus::bet()} * stakeFactor(); }
    // Another one for each number of symbols.
    static int choice(int count) { return GetParam() % count; }

private:
    std::optional<TestBonus> m_game;
};
INSTANTIATE_TEST_SUITE_P(Bonus, EarlyGames, WithBonusSymbols::counts());

TEST_P(EarlyGames, SeashellsPayTheBubbleOfTheFirstShellTapped) {
    TestBonus& game = start(1);
    const auto shell = [](int index) { return Vec2{240 + 200 * index, 170}; };
    const int chosen = choice(5);
    // A press that is released away from the shell must choose nothing, or the amounts checked
    // below would belong to the middle shell.
    game.drag(shell(2), {640, 600});  // Let go beside it.
    game.tap(shell(chosen));
    // This tap comes after the choice and must change nothing: neither the gold amount nor the win
    // may move to the middle shell.
    game.tap(shell(2));
    game.wait(4.5);

    const std::vector<int64_t> shown = amountsShown();
    ASSERT_THAT(shown, UnorderedElementsAre(5 * stake(), 10 * stake(), 20 * stake(), 40 * stake(), 100 * stake()));
    // The amounts are sorted by position, so index i is shell i, and the gold font must mark the
    // chosen one alone.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(amountLabels()[i]->fontFile(), i == chosen ? kGoldFont : kSilverFont);
    EXPECT_EQ(game.awaitWin(), shown[chosen]);
    game.expectPays(shown[chosen]);
}

TEST_P(EarlyGames, SacksPayWhatLiesUnderTheFirstOneTapped) {
    TestBonus& game = start(2);
    const int chosen = choice(3);
    // The frame names count the sacks from 0, which matches the left-to-right index of the
    // amounts. The next sack is tapped too and must not replace the first choice.
    game.tap(fmt::format("sack_{}.png", chosen));
    game.tap(fmt::format("sack_{}.png", (chosen + 1) % 3));
    game.wait(4);

    const std::vector<int64_t> shown = amountsShown();
    ASSERT_THAT(shown, UnorderedElementsAre(10 * stake(), 20 * stake(), 30 * stake()));
    EXPECT_EQ(game.awaitWin(), shown[chosen]);
    game.expectPays(shown[chosen]);
}

TEST_P(EarlyGames, PegDropPaysTheBasketThatTheFlowerLandsIn) {
    TestBonus& game = start(3);
    ASSERT_THAT(amountsShown(), UnorderedElementsAre(10 * stake(), 20 * stake(), 30 * stake(), 40 * stake()));
    // The labels are collected before the drop, while the baskets are known to be all that shows
    // an amount. They are matched with the flower's resting place afterwards.
    const std::vector<BitmapLabel*> baskets = amountLabels();
    const std::vector<flowerSprite*> flowers = game.findAll<flowerSprite>();
    game.tap(flowers.at(choice(5)));
    game.tap(flowers.at(2));

    const int64_t win = game.awaitWin();
    const flowerSprite& fallen = *flowers[choice(5)];
    // The match is exact, without tolerance: the flower must come to rest at precisely the x of a
    // basket's label.
    const auto basket = std::ranges::find(baskets, fallen.x(), &Node::x);
    ASSERT_NE(basket, baskets.end());
    EXPECT_LT(fallen.y(), 100);
    // Flower 2 is the one tapped second and must still hang at its height. This check needs a
    // first choice other than 2, so a symbol count such as 7, with 7 % 5 = 2, would break it.
    EXPECT_EQ(flowers[2]->y(), 600);
    EXPECT_EQ(win, amountOn(**basket));
    game.expectPays(win);
}

TEST_P(EarlyGames, PairFinderPaysTheFirstPairOfPrizes) {
    TestBonus& game = start(4);
    EXPECT_TRUE(
        game.shows(fmt::format("Level 1:Win {} to {} Credits!", amountText(5 * stake()), amountText(40 * stake()))));
    // Each round of the loop plays one level. A pair of blanks gives 0 and leads to another turn,
    // and a pair of prizes ends the game, so the value left at the end is the prize.
    int64_t pair = 0;
    while (game.awaitTurn()) pair = turnCardsToAPair(game);
    EXPECT_GE(pair, 5 * stake());
    EXPECT_EQ(game.awaitWin(), pair);
    game.expectPays(pair);
}

TEST_P(EarlyGames, SkiRacePaysThePrizesOfTheChosenSkiersPlaces) {
    TestBonus& game = start(6);
    EXPECT_EQ(amountsShown().at(0), 5 * TestBonus::bet() * doubledFactor());
    int64_t total = 0;
    for (int racesLeft = 5; game.awaitTurn(); --racesLeft) {
        // The prizes have to be read before the tap, since they belong to this race and the finish
        // brings other numbers to the screen.
        const std::vector<int64_t> prizes = amountsShown();
        const std::vector<engine::Sprite*> skiers = game.findFrames("skiingman.png");
        const Node* skier = skiers.at(choice(5));
        EXPECT_TRUE(game.shows("Choose a contestant to win"));
        game.tap(skier);
        EXPECT_FALSE(game.shows("Choose a contestant to win"));
        game.tap(skiers.at(2));
        game.wait(5.2);

        ASSERT_EQ(skier->children().size(), 1U);
        const int64_t place = amountOn(dynamic_cast<BitmapLabel&>(*skier->children().front()));
        // The prizes run from first place on the left, so place 1 is index 0.
        total += prizes.at(place - 1);
        EXPECT_TRUE(game.shows(fmt::format("YOU WIN:{}", total)));
        // A place worse than the number of races left ends the game. In the first race 5 are left
        // and no place can be too low; in the second 4 are left, so a fifth place ends it.
        const bool lastRace = place > racesLeft || racesLeft == 1;
        EXPECT_EQ(game.gained(), lastRace ? total : 0);
    }
    EXPECT_EQ(game.awaitWin(), total);
    game.expectPays(total);
}

TEST(Seashells, AShortTableFillsEveryShellAndPaysBeyond32Bits) {
    TestBonus game(1);
    // One row with all the weight makes the prize certain. The 2,000,000,000 still fits a signed
    // 32-bit number, but a bet of 2 already takes the product past it.
    game.replaceAsset("xml/sgame7Cfg.xml", tableXml({{2'000'000'000, 100}}));
    game.winBonus(3);
    game.tap("zhenzhu_1_3.png");
    game.wait(4.5);
    const int64_t prize = int64_t{2'000'000'000} * TestBonus::bet();
    EXPECT_EQ(amountsShown(), std::vector(5, prize));
    game.expectPays(prize);
}

TEST(Sacks, TheCountUpEndsOnAPrizeOfFewerCreditsThanItHasFrames) {
    TestBonus game(2);
    // Started directly with small numbers, so that the prizes are a mere 10, 20 and 30 credits. A
    // whole-number step of prize divided by frames would be 0 for these, and the count would not
    // arrive.
    gameScene::getInstace()->startSmallGame(2, 3, 1);
    game.tap("sack_0.png");
    game.wait(4);
    EXPECT_THAT(amountsShown(), UnorderedElementsAre(10, 20, 30));
}

TEST(PairFinderGame, TwoBlanksDealTheNextLevelAndNoCardTurnsMeanwhile) {
    // A row holds five prizes, a value that is not drawn from, and five weights. Here the first
    // prize, 7, has all 100, while the first level has no weight at all and so deals nothing but
    // blanks.
    std::vector<std::vector<int>> levels(5, {7, 8, 9, 10, 11, 0, 100, 0, 0, 0, 0});
    levels.front() = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0};
    TestBonus game(4);
    game.replaceAsset("xml/sgame5Cfg.xml", tableXml(levels));
    game.winBonus(3);
    ASSERT_TRUE(game.awaitTurn());
    EXPECT_EQ(turnCardsToAPair(game), 0);

    // Taps one spot of the table while the next level is dealt. The limit of 100 taps, about 20
    // seconds, turns a game that stays disabled into a failure instead of an endless loop.
    for (int taps = 0; taps < 100 && !game.open()->isEnabled(); ++taps) {
        game.tap({724, 400});
        game.wait(0.2);
    }
    const int64_t lowest = 7 * TestBonus::bet();
    EXPECT_THAT(game.texts(), testing::Contains(testing::StartsWith("Level 2:Win " + amountText(lowest))));
    // All twelve cards must still be face down, which shows that no tap during the deal turned
    // one.
    EXPECT_EQ(game.findFrames("gamefive1.png").size(), 12U);
    EXPECT_EQ(turnCardsToAPair(game), lowest);
    game.expectPays(lowest);
}

TEST(SkiRaceGame, WhereSkiersOverlapATapPicksOnlyTheNearest) {
    TestBonus game(6);
    game.winBonus(3);
    game.tap({640, 360});
    EXPECT_TRUE(game.open()->isEnabled());

    const std::vector<engine::Sprite*> skiers = game.findFrames("skiingman.png");
    // The point lies half a unit above the middle between two skiers, which is enough to make one
    // of them the nearer. The wait below makes sure that the other one's box covers the point too,
    // or there would be no overlap to test.
    const Vec2 shared = (skiers.at(1)->position() + skiers.at(2)->position()) / 2 + Vec2{0, 0.5f};
    ASSERT_TRUE(game.waitUntil([&] { return skiers[1]->boundingBox().contains(shared); }));
    game.tap(shared);
    EXPECT_THAT(game.findFrames("sltskiingman.png.png"), testing::ElementsAre(skiers[2]));
}

}  // namespace
