/*
 * Tests the card gamble at two levels. The rule tests hand fixed dice to drawGamble and check
 * single prices. The others play the whole game: a Gambler wins a line, sits down at the table and
 * taps the cards, with the random seed set so that each guess goes as the test wants. Changes are
 * measured from the credits saved after the win, when the stake is already paid, so 0 means that
 * the stake was kept and a pot of n stakes adds n - 1.
 */
#include <map>
#include <set>

#include "bonus/rules/doubleUp.h"
#include "engine/scene/Stage.h"
#include "machine/optionLayer.h"
#include "map/buyLayer.h"
#include "shell/Dialog.h"
#include "tests/bonus/LoadedDice.h"
#include "tests/bonus/TestBonus.h"

namespace {

using bonus::CardBet;

constexpr const char* kCollect = "takewin.png";
constexpr const char* kKeep = "surebut.png";
constexpr const char* kGiveUp = "cancelbut.png";
constexpr const char* kRed = "card_red.png";
constexpr const char* kHeart = "card1but.png";

// A line win, staked.
class Gambler : public TestBonus {
public:
    explicit Gambler(int gems = 5, engine::Size window = {1280, 720})
        : TestBonus(1, {.saved = {{"save_gems", std::to_string(gems)}}, .windowSize = window}) {
        // The third row begins with three 7s, which make the win.
        spinTo({"12345", "12345", "77745"});
        EXPECT_TRUE(waitUntil([this] { return offersGamble(); }, 10));
        stake = lastWin();
        EXPECT_GT(stake, 0);
        // Read only now that the win is in the credits, so a lost stake shows as a negative
        // change.
        m_gold = savedGold();
    }

    static int64_t lastWin() { return levelData::getInstace()->getWinGold(); }
    int64_t change() const { return savedGold() - m_gold; }

    void sitDown() {
        tap("cardwin2x.png");
        ASSERT_TRUE(waitUntil([this] { return findFrame(kCollect) != nullptr; }, 2));
        wait(0.35);  // The table fades in.
    }

    // The roll is loaded between press and release, so that little else can use it up before the
    // guess is drawn. A 1 lies within every chance and a 100 beyond the highest, which is 55.
    void guess(const char* button, bool right) {
        const engine::Vec2 place = centerOf(findFrame(button));
        down(place);
        loadNextPercent(right ? 1 : 100);
        up(place);
    }
    void play(const char* button, bool right) {
        guess(button, right);
        // Long enough for the card to turn and the next guess to be taken.
        wait(1.4);
    }

    // The credits end up changed by this much, on the label too, and the machine plays on without a second offer.
    void expectLeavesWith(int64_t amount, int64_t win) {
        ASSERT_TRUE(waitUntil([] { return !sideGame(); }, 6)) << "the gamble does not close";
        // Leaves time for a late payment or a second offer to show itself.
        wait(8);
        EXPECT_EQ(change(), amount);
        EXPECT_TRUE(shows(amountText(savedGold())));
        EXPECT_EQ(lastWin(), win);
        EXPECT_FALSE(offersGamble());
        EXPECT_EQ(find<optionLayer>(), nullptr);
        tapSpin();
        EXPECT_TRUE(isSpinning()) << "the reels stay locked";
    }

    int64_t stake = 0;

private:
    int64_t m_gold = 0;
};

TEST(GambleRules, ChancesFallWithLevelAndWins) {
    struct Case {
        int level, wins, colour, suit;
    };
    // A level takes one point off both chances, until they stop at 35 and 20, so levels 20 and 25
    // agree. Three wins take 15 points off the colour, 55 to 40, and 6 off the suit, 30 to 24.
    for (const Case c : {Case{0, 0, 55, 30}, {1, 0, 54, 29}, {20, 0, 35, 20}, {25, 0, 35, 20}, {0, 3, 40, 24}}) {
        for (const auto& [bet, limit] : {std::pair{CardBet::Black, c.colour}, {CardBet::Clubs, c.suit}}) {
            // The first roll decides the guess and the second picks the card. A roll equal to the
            // chance still wins, and one more loses.
            EXPECT_TRUE(drawGamble(bet, c.level, c.wins, LoadedDice::of({limit, LoadedDice::kLowest})).won);
            EXPECT_FALSE(drawGamble(bet, c.level, c.wins, LoadedDice::of({limit + 1, LoadedDice::kLowest})).won);
        }
    }
}

TEST(GambleRules, TheCardIsOfTheBetExactlyWhenTheGuessWins) {
    using namespace bonus;
    // A bet on a colour covers two suits, a bet on a suit just one.
    const std::map<CardBet, std::set<int>> suitsOf{
        {CardBet::Red, {kHearts, kDiamonds}}, {CardBet::Black, {kClubs, kSpades}}, {CardBet::Hearts, {kHearts}},
        {CardBet::Diamonds, {kDiamonds}},     {CardBet::Spades, {kSpades}},        {CardBet::Clubs, {kClubs}},
    };
    for (const auto& [bet, suits] : suitsOf) {
        // With real rolls, 200 rounds make it all but certain that each bet both wins and loses.
        for (int round = 0; round < 200; ++round) {
            const GambleDraw draw = drawGamble(bet, 0, 0, ZYL_Helper::rndInt);
            ASSERT_EQ(suits.contains(draw.suit), draw.won) << static_cast<int>(bet);
        }
    }
}

TEST(GambleRules, BuyingBackCostsAGemForEachHundredThousandBegun) {
    // The price rounds up: 100,000 costs 1 gem and 100,001 costs 2. The last pot does not fit into
    // 32 bits, and its one credit over 50,000 full steps costs another gem.
    for (const auto& [pot, gems] :
         {std::pair<int64_t, int>{1, 1}, {100'000, 1}, {100'001, 2}, {5'000'000'001, 50'001}}) {
        EXPECT_EQ(bonus::buyBackPrice(pot), gems);
    }
}

TEST(Gamble, CollectingAtOnceChangesNothing) {
    Gambler game;
    game.sitDown();
    game.back();
    game.tap(kCollect);
    game.expectLeavesWith(0, game.stake);
}

// On a square screen the hearts come to lie where the machine's button was.
TEST(Gamble, ADoubleTapOnItsButtonPlacesNoBet) {
    Gambler game(5, {960, 720});
    const engine::Vec2 button = game.centerOf(game.findFrame("cardwin2x.png"));
    game.tap(button);
    // Shorter than the fade-in that sitDown waits for, so the second tap meets a table that is
    // still appearing.
    game.wait(0.2);
    // Makes sure that the second tap does land on the heart. Otherwise the test would pass without
    // proving anything.
    ASSERT_TRUE(game.findFrame(kHeart)->worldBox().contains(button));
    game.tap(button);
    game.wait(1.5);
    game.tap(kCollect);
    game.expectLeavesWith(0, game.stake);
}

TEST(Gamble, WithoutItsCardsItClosesAndLeavesTheStake) {
    // The picture and its list of frames are taken away in turn, since either one missing makes
    // the sheet useless.
    for (const char* file : {"res/cardgame.pvr.ccz", "res/cardgame.plist"}) {
        SCOPED_TRACE(file);
        Gambler game;
        game.replaceAsset(file, std::nullopt);
        game.tap("cardwin2x.png");
        ASSERT_TRUE(game.waitUntil([] { return !TestMachine::sideGame(); }, 6)) << "the gamble does not close";
        EXPECT_TRUE(game.readNotice("The card gamble could not be opened"));
        game.expectLeavesWith(0, game.stake);
        EXPECT_EQ(game.log.count("the card sheet is missing or unusable"), 1);
    }
}

TEST(Gamble, CollectingPaysWhatThePotHasGrownButNotDuringAGuess) {
    Gambler game;
    game.sitDown();
    game.play(kRed, true);
    game.guess(kHeart, true);
    // These taps fall while the heart is still turning, so they may neither collect nor place
    // another bet.
    for (int i = 0; i < 4; ++i) {
        game.tap(kCollect);
        game.tap(kRed);
        game.wait(0.2);
    }
    game.wait(0.5);
    EXPECT_EQ(game.change(), 0);
    // The colour doubled the pot and the suit then multiplied it by four, which makes 8 stakes.
    // Less the player's own, 7 are paid out.
    EXPECT_TRUE(game.shows(amountText(8 * game.stake)));
    game.tap(kCollect);
    game.wait(1);
    EXPECT_TRUE(game.shows(amountText(7 * game.stake)));
    game.expectLeavesWith(7 * game.stake, 8 * game.stake);
}

TEST(Gamble, TheFourthWinCollectsOnceAndBeyond32Bits) {
    Gambler game;
    constexpr int64_t kStake = 100'000'000;
    // Raises the win to a round stake. This comes after the Gambler noted the credits, so the
    // top-up counts in the change at the end.
    const int64_t topUp = kStake - game.stake;
    gameScene::getInstace()->setAddGold(topUp);
    game.sitDown();
    // Noted now, because the button may be gone by the time it is tapped.
    const engine::Vec2 collect = game.centerOf(game.findFrame(kCollect));
    for (const char* suit : {"card1but.png", "card2but.png", "card3but.png", "card4but.png"}) game.play(suit, true);
    // Four suits multiply the stake by 4 * 4 * 4 * 4 = 256, so the pot is 25,600,000,000 and the
    // gain is one stake less. No tap on collect was needed.
    EXPECT_TRUE(game.shows("25,500,000,000"));
    game.tap(collect);
    game.wait(3);
    // The pot has been paid by now, and this tap must not pay it again.
    game.tap(collect);
    game.expectLeavesWith(topUp + 255 * kStake, 256 * kStake);
}

TEST(Gamble, ALossCostsTheStakeHoweverItIsLeft) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "cancel");
        Gambler game;
        game.sitDown();
        game.play(kRed, true);
        game.guess(kRed, false);
        // Once the guess is lost, the pot can no longer be collected.
        game.tap(kCollect);
        game.wait(1);
        // The loss is saved while the dialog is still open. It is one stake, though the pot had
        // grown to two, as the rest was never in the credits.
        EXPECT_EQ(game.change(), -game.stake);
        if (byBackKey) {
            game.back();
        } else {
            game.tap(kGiveUp);
        }
        // The dialog has been answered, so this late tap must neither buy the pot back nor cost a
        // gem.
        game.tap(kKeep);
        game.expectLeavesWith(-game.stake, byBackKey ? game.stake : 0);
        EXPECT_EQ(game.savedGems(), 5);
    }
}

// The dialog covers the card in play, and shows it once more beside itself.
TEST(Gamble, TheLostCardShowsInFullBesideTheDialogAndClearOfThePot) {
    for (const engine::Size window : {engine::Size{1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(window.width);
        Gambler game(5, window);
        game.sitDown();
        game.play(kRed, false);
        const engine::Sprite* card = nullptr;
        game.find<Dialog>()->forEachInDrawOrder([&card](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            // The last match stays, which is the card drawn in front.
            if (sprite && sprite->frameName().starts_with("card")) card = sprite;
        });
        ASSERT_NE(card, nullptr);
        const engine::Rect box = card->worldBox();
        for (const char* frame : {"wintile.png", "dialog1.png"}) {
            EXPECT_TRUE(box.intersection(game.findFrame(frame)->worldBox()).isEmpty()) << frame;
        }
        // The intersection equals the card's box only if no part of the card is off the screen.
        EXPECT_EQ(box.intersection(engine::stage().visibleRect()), box);
    }
}

// What a guess decides is saved with the guess, not when its card has turned.
TEST(Gamble, QuittingWhileTheCardTurnsKeepsWhatTheGuessDecided) {
    struct Case {
        const char* name;
        int winsBefore;
        bool right;
        int64_t stakes;  // The change of the credits, in stakes.
    };
    // After one win a loss still costs a single stake. Four wins on a colour make 2 * 2 * 2 * 2 =
    // 16 stakes, a gain of 15.
    for (const Case c : {Case{"loss", 1, false, -1}, {"fourth win", 3, true, 15}}) {
        SCOPED_TRACE(c.name);
        Gambler game;
        game.sitDown();
        for (int win = 0; win < c.winsBefore; ++win) game.play(kRed, true);
        game.guess(kRed, c.right);
        // Restarts without waiting for the card, so only what the guess itself saved is left.
        game.restart();
        EXPECT_EQ(game.change(), c.stakes * game.stake);
    }
}

// Were the gamble to open first, the bonus game's close would offer a stake that had been lost.
TEST(Gamble, WaitsForABonusGameWonOnTheSameSpin) {
    TestBonus game(1);
    // Three B win the bonus game and three 7s win a line, both on one spin.
    game.spinTo({"BBB45", "12345", "77745"});
    // Looks at each frame and takes up the gamble as soon as it is offered, so an offer that came
    // before the bonus game would be caught.
    for (int tries = 0; tries < 600 && !game.sideGame(); ++tries) {
        if (game.offersGamble()) game.tap("cardwin2x.png");
        game.frames(1);
    }
    EXPECT_NE(game.open(), nullptr);
}

// The total at the end of free spins counts a bonus game won during them, so that is when it may be staked.
TEST(Gamble, WaitsForTheEndOfFreeSpinsDuringWhichABonusGameWasWon) {
    TestBonus game(1);
    game.spinTo({"S2345", "1S345", "12S45"});
    // The bonus game is won on one of the free spins that the three S have started.
    game.land({"B2345", "1B345", "12B45"});
    ASSERT_TRUE(game.waitUntil(TestBonus::open, 10)) << "no mini-game opened";
    ASSERT_TRUE(game.playSideGame());
    EXPECT_GT(Gambler::lastWin(), 0);
    // Stops at whichever comes first, the offer or the next free spin. It has to be the spin.
    ASSERT_TRUE(game.waitUntil([&game] { return game.offersGamble() || TestBonus::isSpinning(); }));
    EXPECT_FALSE(game.offersGamble());
    EXPECT_EQ(game.reels().getAutoCount(), 8);
}

TEST(Gamble, ALossNeverTakesMoreThanThePlayerHas) {
    Gambler game;
    game.sitDown();
    // Leaves fewer credits than the stake, so the loss can take only 1. Buying back returns that 1
    // and not the whole stake.
    levelData::getInstace()->setGold(1);
    game.play(kRed, false);
    EXPECT_EQ(game.savedGold(), 0);
    game.tap(kKeep);
    EXPECT_EQ(game.savedGold(), 1);
}

TEST(Gamble, BuyingBackKeepsThePotAndTakesNoGuessUntilTheNextCardLies) {
    Gambler game(1);
    game.sitDown();
    game.play(kRed, true);
    game.play(kHeart, false);
    EXPECT_TRUE(game.shows("Do you want to keep your credits with 1 gems?"));
    game.tap(kKeep);
    EXPECT_EQ(game.savedGems(), 0);
    EXPECT_EQ(game.change(), 0);
    // The bought pot is back, but the next card does not lie yet. A guess taken here would lose
    // and open the dialog again.
    game.wait(0.2);
    game.play(kRed, false);
    EXPECT_EQ(game.find<Dialog>(), nullptr);

    game.play(kRed, true);
    game.tap(kCollect);
    // Two correct colours made 4 stakes. The wrong heart between them was bought back and left the
    // pot alone.
    game.expectLeavesWith(3 * game.stake, 4 * game.stake);
}

TEST(Gamble, GemsBoughtOverItPayForTheOfferOnce) {
    Gambler game(0);
    game.sitDown();
    game.play(kRed, false);
    // There is no gem to pay with, so this opens the shop instead.
    game.tap(kKeep);
    game.wait(2);
    // Stands for a purchase made while the shop is open.
    levelData::getInstace()->setGems(3);
    const engine::Vec2 close = game.centerOf(game.findFrame("btn_close.png"));
    game.tap(close);
    // Closing the shop twice must not bring up two offers.
    game.tap(close);
    game.wait(1);
    ASSERT_EQ(game.findAll<Dialog>().size(), 1);
    game.tap(kKeep);
    // Neither a second tap nor the back key may pay again, so of 3 gems 2 are left.
    game.tap(kKeep);
    game.back();
    game.wait(1);
    EXPECT_EQ(game.savedGems(), 2);
    game.tap(kCollect);
    game.expectLeavesWith(0, game.stake);
}

TEST(Gamble, WithoutGemsTheShopOpensAndThenTheOfferAgain) {
    Gambler game(0);
    game.sitDown();
    game.play(kRed, false);
    game.tap(kKeep);
    game.wait(2);
    ASSERT_NE(game.findFrame("buygame_d.png"), nullptr) << "not the gem shop";
    EXPECT_EQ(levelData::getInstace()->buyFrom, levelData::kFromCardGamble);
    // The back key and the close button come in turn, yet the shop has to be gone and the offer
    // back just once.
    game.back();
    game.tap("btn_close.png");
    game.wait(1);
    EXPECT_EQ(game.find<buyLayer>(), nullptr);
    EXPECT_EQ(game.findAll<Dialog>().size(), 1);
    game.tap(kGiveUp);
    game.expectLeavesWith(-game.stake, 0);
}

}  // namespace
