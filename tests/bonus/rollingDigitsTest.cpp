// The number reels and the digit bonus scene.
#include "bonus/pieces/digitTile.h"
#include "bonus/rules/digitPrize.h"
#include "bonus/rules/numberReels.h"
#include "bonus/slotsGame.h"
#include "engine/core/Random.h"
#include "engine/nodes/Label.h"
#include "map/buyLayer.h"
#include "map/menuScene.h"
#include "shell/gameData.h"
#include "tests/bonus/LoadedDice.h"
#include "tests/bonus/TestBonus.h"

namespace {

// A row of the digit table: a weight for each digit, 0 for those not given.
std::string digitRow(std::vector<int> weights, size_t digits = 10) {
    // Fills a short row with zeros but does not cut a long one, so asking for 11 digits yields a
    // row that the game has to refuse.
    weights.resize(std::max(weights.size(), digits));
    std::string row = "<place>";
    for (const int weight : weights) row += "<w>" + std::to_string(weight) + "</w>";
    return row + "</place>";
}

constexpr int kLowest = LoadedDice::kLowest;
constexpr int kHighest = LoadedDice::kHighest;

// The digits at rest in the middle of the window, from the left.
std::string digitsShown(const Harness& game) {
    std::vector<digitTile*> tiles = game.findAll<digitTile>();
    // Tiles that are still rolling, or wait above and below the window, are at another height. A
    // column that has not stopped therefore makes the string shorter, which the callers' size
    // checks catch.
    std::erase_if(tiles, [](const digitTile* tile) { return tile->y() != 10; });
    std::ranges::sort(tiles, {}, &digitTile::x);
    std::string digits;
    for (const digitTile* tile : tiles) digits += dynamic_cast<engine::Label&>(*tile->children().front()).text();
    return digits;
}

// ---- The number reels

TEST(NumberRules, TheRollPicksTheBand) {
    struct Case {
        int symbols, roll, low, high;
    };
    const Case cases[] = {{3, 50, 1, 10}, {3, 51, 10, 30},  {3, 80, 10, 30},   {3, 81, 30, 40},
                          {4, 1, 1, 20},  {5, 60, 40, 120}, {6, 100, 120, 160}};
    for (const Case& c : cases) {
        // The first die picks the band and the second a number within it, both ends included.
        // Three symbols with roll 51 give the band 10 to 30, so the number lies between 10,000 and
        // 30,000.
        EXPECT_EQ(bonus::drawNumber(1000, c.symbols, LoadedDice::of({c.roll, kLowest})), c.low * 1000);
        EXPECT_EQ(bonus::drawNumber(1000, c.symbols, LoadedDice::of({c.roll, kHighest})), c.high * 1000);
    }
}

constexpr const char* kSpin = "game2rise.png";
constexpr const char* kTake = "game2take.png";

class NumberReels : public WithBonusSymbols {};
INSTANTIATE_TEST_SUITE_P(Symbols, NumberReels, WithBonusSymbols::counts());

TEST_P(NumberReels, PayTheNumberTaken) {
    TestBonus game(7);
    game.winBonus(GetParam());
    const int unit = game.bet() * doubledFactor();
    EXPECT_TRUE(
        game.shows("WIN BETWEEN " + std::to_string(10 * unit) + " AND " + std::to_string(40 * unit) + " CREDITS"));
    // A roll of 90 lies in the top band for three symbols, 30 to 40 units. The number on the reels
    // is compared with that band below.
    loadNextPercent(90);
    game.tap(kSpin);
    game.wait(3);
    // Both taps come while the reels roll and must be ignored. A second spin would leave one try
    // instead of 2, and a take would end the game before the next turn.
    game.tap(kSpin);
    game.tap(kTake);
    ASSERT_TRUE(game.awaitTurn());
    EXPECT_TRUE(game.shows("YOU HAVE 2 TRIES LEFT..."));
    const std::string digits = digitsShown(game);
    ASSERT_EQ(digits.size(), 8);
    // The reels show leading zeros, and stoll reads them as decimal: "00001200" is 1200.
    const int64_t number = std::stoll(digits);
    EXPECT_TRUE(number >= 30 * unit && number <= 40 * unit) << number;

    game.tap(kTake);
    EXPECT_EQ(game.awaitWin(), number);
    game.expectPays(number);
}

TEST(NumberReelsEnd, TheThirdNumberIsTakenByItself) {
    TestBonus game(7);
    game.winBonus(3);
    // The last roll is the lowest on purpose. Its band ends at 10 times the bet, so the win shows
    // that the third number counts even after two higher ones, and without a tap on take.
    for (const int roll : {90, 90, 10}) {
        ASSERT_TRUE(game.awaitTurn());
        EXPECT_EQ(digitsShown(game).size(), 8);
        loadNextPercent(roll);
        game.tap(kSpin);
    }
    const int64_t win = game.awaitWin();
    EXPECT_EQ(std::stoll(digitsShown(game)), win);
    EXPECT_LE(win, 10 * game.bet());
    game.expectPays(win);
}

TEST(NumberReelsEnd, TakeBeforeAnySpinLooksAsLiveAsItIsAndPaysNothing) {
    TestBonus game(7);
    game.winBonus(3);
    // Equal colors mean that take is not dimmed before the first spin, as it can be used then. It
    // ends the game with 0.
    EXPECT_EQ(game.findFrame(kTake)->color(), game.findFrame(kSpin)->color());
    game.tap(kTake);
    EXPECT_EQ(game.awaitWin(), 0);
    game.expectPays(0);
}

// ---- The digit bonus scene

class DigitPlayer : public TestBonus {
public:
    explicit DigitPlayer(int gems) : TestBonus(1, {.saved = {{"save_gems", std::to_string(gems)}}}) { openDigits(); }

    bool isUnlocked(int game) const { return levelData::getInstace()->getsgUnlock(game) == 1; }

    // Drags the lever from where it is now down to the given height. The default of 380 is far
    // enough to start a spin, while 450 is not.
    void pull(float toY = 380) { drag(centerOf(findFrame("launch.png")), {995, toY}); }

    void askToUnlock(int game) {
        for (engine::Sprite* button : findFrames("unlock.png")) {
            // The tags run against the numbers of the games: the higher the game, the lower the
            // tag of its button.
            if (button->tag() == slotsGame::kGames - game) tap(button);
        }
        wait(0.5);
    }
    void answer(const char* button) {
        tap(button);
        wait(0.5);
    }

    // Spins, and expects the credits to grow, once, by the number that many columns spell.
    void expectSpinOf(int digits) {
        SCOPED_TRACE(testing::Message() << digits << " digits");
        const int64_t before = savedGold();
        pull();
        wait(1);
        // This second pull and the back button come during the spin. Neither may start another
        // spin or leave the scene, or the single payment expected below would fail.
        pull();
        tap("btn_back.png");
        // The columns need about half a second each, so the wait grows with them: 2.8 seconds for
        // 6 digits and 4.3 for 9. The credits must not have grown by then.
        wait(0.5 * digits - 0.2);
        EXPECT_EQ(savedGold(), before);
        wait(1.5);
        const std::string shown = digitsShown(*this);
        ASSERT_EQ(shown.size(), 9);
        // There are nine columns in all, and those that do not take part must show 0. With 6
        // digits the string starts with "000".
        EXPECT_THAT(shown, testing::StartsWith(std::string(9 - digits, '0')));
        EXPECT_TRUE(shows(amountText(std::stoll(shown))));
        wait(8);
        EXPECT_EQ(savedGold(), before + std::stoll(shown));
        EXPECT_TRUE(shows(amountText(savedGold())));
    }
};

TEST(DigitScene, ANewPlayerIsGuidedToOneFreeSpin) {
    DigitPlayer game(5);
    ASSERT_NE(game.findFrame("guide_finger.png"), nullptr);
    // The pull is too short to spin. It still ends the guide for good, but the digits stay at 0,
    // the lever goes back up and the free spin is kept, as the next step proves.
    game.pull(450);
    game.wait(6);
    EXPECT_EQ(game.findFrame("guide_finger.png"), nullptr);
    EXPECT_EQ(game.get("save_guideon"), "0");
    EXPECT_EQ(digitsShown(game), "000000000");
    EXPECT_EQ(game.findFrame("launch.png")->y(), 500);

    game.expectSpinOf(6);
    EXPECT_EQ(game.get("save_sg_unlock1"), "0");
    // The free spin is used up, so this pull gives a hint in place of a spin.
    game.pull();
    game.wait(0.5);
    EXPECT_TRUE(game.shows("Unlock and play games."));
    game.answer("surebut.png");
    game.tap("btn_back.png");
    EXPECT_TRUE(game.waitUntil([&] { return game.find<menuScene>() != nullptr; }, 3));
}

TEST(DigitScene, UnlockedGamesArePlayedFromTheDearestDown) {
    // Exactly the price of games 2, 3 and 4 together: 1000 for the dearest and 115 for the other
    // two. The balance of 0 below shows that each was charged once and that cancelling cost
    // nothing.
    DigitPlayer game(1115);
    game.askToUnlock(4);
    EXPECT_TRUE(game.shows("Do you want spend 1000 gems to unlock it?"));
    game.answer("cancelbut.png");
    EXPECT_FALSE(game.isUnlocked(4));

    game.expectSpinOf(6);
    // Unlocked in a mixed order, so the order of play below cannot come from the order of
    // purchase. Game 4 spins 9 digits, game 3 spins 8 and game 2 spins 7, and each loses its
    // unlock by it.
    for (const int number : {2, 4, 3}) {
        game.askToUnlock(number);
        game.answer("surebut.png");
    }
    EXPECT_EQ(game.savedGems(), 0);
    for (const int number : {4, 3, 2}) {
        EXPECT_TRUE(game.isUnlocked(number));
        game.expectSpinOf(number + 5);
        EXPECT_FALSE(game.isUnlocked(number));
    }
}

TEST(DigitScene, QuittingDuringASpinKeepsEitherTheUnlockOrThePrize) {
    // The two moments lie just before and just after the payment. The prize and the loss of the
    // unlock must be saved together, so a restart finds exactly one of them and not both or
    // neither.
    for (const auto& [seconds, paid] : {std::pair{4.3, false}, {4.8, true}}) {
        DigitPlayer game(0);
        const int64_t before = game.savedGold();
        game.pull();
        game.wait(seconds);
        game.restart();
        EXPECT_EQ(game.savedGold() > before, paid);
        EXPECT_NE(game.isUnlocked(1), paid);
    }
}

TEST(DigitScene, TooFewGemsOpenTheShopAndUnlockNothing) {
    DigitPlayer game(14);
    game.askToUnlock(2);
    game.answer("surebut.png");
    game.wait(2);
    ASSERT_NE(game.findFrame("buygame_d.png"), nullptr) << "not the gem shop";
    // The shop is told where the player came from, and closing it leads back with the gems
    // unchanged.
    EXPECT_EQ(levelData::getInstace()->buyFrom, levelData::kFromDigitBonus);
    game.answer("btn_close.png");
    EXPECT_EQ(game.find<buyLayer>(), nullptr);
    EXPECT_EQ(game.savedGems(), 14);
    EXPECT_FALSE(game.isUnlocked(2));
}

TEST(DigitScene, WithoutUsableWeightsItRefusesTheSpinAndKeepsTheUnlock) {
    // No rows, and a row with a weight for an eleventh digit.
    for (const std::string& table : {std::string("<digits/>"), "<digits>" + digitRow({}, 11) + "</digits>"}) {
        DigitPlayer game(5);
        game.replaceAsset(bonus::kDigitWeightsFile, table);
        // The constructor has already opened the scene with the good table, so it is opened again
        // to make it read the replaced one.
        game.openDigits();
        const int64_t before = game.savedGold();
        game.pull();
        game.wait(6);
        EXPECT_EQ(game.savedGold(), before);
        // A spin that cannot be drawn must not cost the player the unlock.
        EXPECT_TRUE(game.isUnlocked(1));
        EXPECT_EQ(game.log.count("slotsgame.xml is missing or unusable"), 1);
        EXPECT_TRUE(game.readNotice("This SLOTS game could not be played"));
    }
}

TEST(DigitRules, ADigitNeedsARunningWeightAboveTheRoll) {
    TestBonus game(1);
    const struct {
        std::vector<int> weights;
        int roll;
        int64_t prize;
    } cases[] = {
        {{0, 40, 60}, 39, 100'007},
        {{0, 40, 60}, 40, 200'007},
        {{0, 40, 60}, 100, 7},
        {{}, 1, 7},
    };
    for (const auto& c : cases) {
        game.replaceAsset(bonus::kDigitWeightsFile, "<d>" + digitRow(c.weights) + "</d>");
        gameData::getInstance()->loadSlotsGameCfg(bonus::kDigitWeightsFile);
        // The first value becomes the last digit, hence the 7 at the end of each prize. The second
        // is the roll that is held against the weights.
        const bonus::Dice dice = LoadedDice::of({7, c.roll});
        EXPECT_EQ(bonus::drawDigitPrize(6, dice, dice), c.prize) << testing::PrintToString(c.weights) << " " << c.roll;
    }
}

TEST(DigitRules, EveryGameIsWorthItsGemsAtTheShopsPrices) {
    // Nothing is asked of the player itself; it keeps a game running whose tables are loaded, and
    // so has to live until the end of the test.
    const DigitPlayer player(0);
    const gameData& tables = *gameData::getInstance();
    for (int game = 0; game < slotsGame::kGames; ++game) {
        const int gems = bonus::kDigitGameGems.at(game);
        int pack = 0;
        while (tables.getShopGems(pack).amount < gems) ++pack;
        // Values the gems at the price of the smallest pack that holds enough of them. If that
        // pack had 100 gems and the credit pack of the same rank 1,000,000 credits, a game of 20
        // gems would be worth 200,000. The leading 1.0 keeps the division from being cut to whole
        // numbers.
        const double worth = 1.0 * gems * tables.getShopCredits(pack).amount / tables.getShopGems(pack).amount;

        constexpr int kSpins = 20'000;
        double mean = 0;
        for (int spin = 0; spin < kSpins; ++spin) {
            // A spin without a prize would make value() throw, so missing weights fail the test
            // instead of lowering the mean.
            const auto prize = bonus::drawDigitPrize(bonus::digitsOfGame(game), ZYL_Helper::rndInt, engine::randomInt);
            mean += static_cast<double>(prize.value()) / kSpins;
        }
        // The mean comes from random spins and varies a little from run to run, so the tables must
        // keep it clear of both limits, 1 and 1.5 times the worth.
        EXPECT_THAT(mean / worth, testing::AllOf(testing::Ge(1), testing::Le(1.5))) << "game " << game;
    }
}

}  // namespace
