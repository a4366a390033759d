// Coral Cove, played through taps. Its lowest bet is 50 and a new player has 50,000 credits.
#include "engine/nodes/Skeleton.h"
#include "machine/levelUpLayer.h"
#include "machine/optionLayer.h"
#include "machine/rules/payLines.h"
#include "map/buyLayer.h"
#include "online/notifications.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "shell/moveSprite.h"
#include "shell/stageAnimation.h"
#include "tests/machine/TestMachine.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr int64_t kStart = 50'000;
constexpr int kBet = 50;

// Each string is a row, from the top one down, and each character a reel. Here every reel repeats
// a symbol of its own, so reels one and two share nothing and no run can begin.
const Window kNothing{"12345", "12345", "12345"};
const Window kOneLine{"12345", "12345", "77745"};
const Window kTwoLines{"66645", "12345", "77745"};
const Window kThreeScatters{"S2345", "1S345", "12S45"};
const Window kAllWild{"WWWWW", "WWWWW", "WWWWW"};

// A level that takes more spins than any of these tests plays.
const TestGameOptions kNoLevelUp{.saved = {{"save_explevel", "9"}}};

// Works out the expected win from the loaded tables at the bet set when it is called, so call it
// while that is still the bet the spin was played at.
int64_t pay(const TestMachine& game, int run, int type) {
    return rules::linePay(TestMachine::bet(), game.tables.multiplier(run, type));
}

// On the brink of the level.
TestGameOptions aboutToReach(int level) {
    return {.saved = {{"save_gold", "1000000000"}, {"save_explevel", std::to_string(level - 1)}}};
}

// Sets the experience to all that the current level asks for without raising the level; the next
// spin then tips it over. The level comes from the running game, so create the TestMachine first.
void fillExperienceBar() {
    levelData& player = *levelData::getInstace();
    player.setExp(static_cast<float>(gameData::getInstance()->getLevelExp(player.getExpLevel())));
}

}  // namespace

// The balance is read straight after the taps, with no result waited for, so the charge must be
// saved when the spin starts. With 1,000 credits there are two bets, 50 and 100, and stepping past
// either end wraps round: minus from 50 plays for 100 and leaves 900.
TEST(Machine, ChargesOnlyForSpinsThatStart) {
    const struct {
        const char* name;
        int gold;
        std::vector<std::string> taps;
        int goldLeft;
    } cases[] = {
        {"one spin", 1000, {"spinBtn_d.png"}, 950},
        {"a second tap only stops the reels", 1000, {"spinBtn_d.png", "spinBtn_d.png"}, 950},
        {"the options cover SPIN", 1000, {"optionbut.png", "spinBtn_d.png"}, 1000},
        {"a higher bet", 1000, {"plus_disable.png", "spinBtn_d.png"}, 900},
        {"below the lowest bet comes the top one", 1000, {"minus.png", "spinBtn_d.png"}, 900},
        {"above the top bet comes the lowest", 1000, {"plus_disable.png", "plus_disable.png", "spinBtn_d.png"}, 950},
        {"exactly one bet left", 50, {"spinBtn_d.png"}, 0},
        {"one credit short", 49, {"spinBtn_d.png"}, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine game({.saved = {{"save_gold", std::to_string(c.gold)}, {"save_guideon", "0"}}});
        for (const std::string& frame : c.taps) game.tap(frame);
        EXPECT_EQ(game.savedGold(), c.goldLeft);
        EXPECT_TRUE(game.shows(amountText(c.goldLeft)));
    }
}

TEST(Machine, BetBannerStaysForASecondAfterTheLastChange) {
    TestMachine game;
    const auto bannerShown = [&game] { return game.findFrame("addslowbg.png") != nullptr; };
    game.tap("plus_disable.png");
    EXPECT_TRUE(bannerShown() && game.shows("100"));
    game.wait(0.6);
    game.tap("plus_disable.png");
    // This is 1.5 seconds after the first change but only 0.9 after the second, so a banner still
    // showing proves that the second change restarted its time.
    game.wait(0.9);
    EXPECT_TRUE(bannerShown());
    game.wait(0.2);
    EXPECT_FALSE(bannerShown());
}

TEST(Machine, ReelsStopInTurnOrAtOnceOrInSuspense) {
    TestMachine game(kNoLevelUp);
    game.tapSpin();
    game.tap("plus_disable.png");
    EXPECT_EQ(game.bet(), kBet);
    // 2.6 seconds and about 0.35 more make a full spin of roughly 2.95 seconds; the hurried one
    // below takes about 0.8.
    game.turnWithFirstReelOf('1', 2.6);
    EXPECT_NEAR(game.secondsToResult(), 0.35, 0.1);

    game.tapSpin();
    game.tapSpin();
    game.turnWithFirstReelOf('1', 0.5);
    EXPECT_NEAR(game.secondsToResult(), 0.3, 0.1);

    // Two scatters or more: the other four reels take a second each, and cannot be hurried.
    game.tapSpin();
    game.turnWithFirstReelOf('S', 1);
    game.tapSpin();
    EXPECT_NEAR(game.secondsToResult(), 4, 0.1);
}

TEST(Machine, WinIsSavedAtOnceThenCountedUpAndShownLineByLine) {
    TestMachine game(kNoLevelUp);
    const int64_t top = pay(game, 3, 6);
    const int64_t bottom = pay(game, 3, 7);
    game.spinTo(kTwoLines);
    EXPECT_EQ(game.savedGold(), kStart - kBet + top + bottom);
    EXPECT_TRUE(game.shows("Game pays " + std::to_string(top + bottom)));
    EXPECT_TRUE(game.offersGamble());

    game.wait(1.1);
    const std::string first = "3X Pufferfish pays " + std::to_string(top);
    // The messages take turns, one a second. Expecting the first again at the end shows that the
    // round starts over after the last line.
    for (const std::string& message : {first, "3X Angelfish pays " + std::to_string(bottom), first}) {
        game.wait(1);
        EXPECT_THAT(game.texts(), Contains(message));
    }
    EXPECT_TRUE(game.shows(amountText(game.savedGold())));
    EXPECT_TRUE(game.shows(amountText(top + bottom)));

    // The options clear the last win, which leaves nothing to stake.
    game.tap("optionbut.png");
    game.tap("btn_close.png");
    EXPECT_FALSE(game.offersGamble());
    game.tapSpin();
    EXPECT_THAT(game.findFrames("line.png"), testing::IsEmpty());
}

TEST(Machine, HoldingSpinPlaysOnUntilTheNextTouch) {
    TestMachine game(kNoLevelUp);
    // 0.7 seconds still counts as a tap and gives a single spin; the 0.9 below is long enough to
    // keep the spins coming.
    game.hold(game.spinButton(), 0.7);
    game.land(kNothing);
    game.wait(3);
    EXPECT_EQ(game.savedGold(), kStart - kBet);

    game.hold(game.spinButton(), 0.9);
    EXPECT_NE(game.findFrame("autoBtn.png"), nullptr);
    for (const Window& window : {kNothing, kOneLine, kTwoLines, kNothing}) game.land(window);
    ASSERT_TRUE(game.waitUntil(TestMachine::isSpinning));
    // Held as long as the touch that began the series, to show that this one ends it and does not
    // begin another.
    game.hold(game.spinButton(), 0.9);
    game.land(kNothing);
    game.wait(3);
    EXPECT_EQ(game.findFrame("autoBtn.png"), nullptr);
    // One tapped spin, four automatic ones and the one during which the touch came make six bets.
    // The 7s pay in kOneLine and again in kTwoLines, the 6s only in kTwoLines.
    EXPECT_EQ(game.savedGold(), kStart - 6 * kBet + 2 * pay(game, 3, 7) + pay(game, 3, 6));
}

// 60 credits pay for one spin of 50. The 10 left cannot pay for the next, so the series must
// switch itself off, open the shop once and leave the 10 alone.
TEST(Machine, AutoSpinEndsInTheShopWhenTheCreditsRunOut) {
    TestMachine game({.saved = {{"save_gold", "60"}, {"save_guideon", "0"}}});
    game.hold(game.spinButton(), 0.9);
    game.land(kNothing);
    game.wait(3);
    EXPECT_EQ(game.findAll<buyLayer>().size(), 1U);
    EXPECT_EQ(game.findFrame("autoBtn.png"), nullptr);
    EXPECT_EQ(game.savedGold(), 10);
}

// The finger goes down before the suspense and comes up during it. If that release were lost, the
// button would still count as held and more than one bet would be gone after the quiet three
// seconds.
TEST(Machine, ReleaseDuringSuspenseDoesNotLeaveSpinHeld) {
    TestMachine game(kNoLevelUp);
    game.tapSpin();
    game.turnWithFirstReelOf('B', 0.3);
    game.down(game.spinButton());
    game.turnWithFirstReelOf('B', 0.3);
    ASSERT_TRUE(game.reels().onAddSpeed());
    game.up(game.spinButton());
    game.land(kNothing);
    game.wait(3);
    EXPECT_EQ(game.savedGold(), kStart - kBet);
}

// Three scatters end the automatic series and give 10 free spins; the four on spin 3 add 15, which
// makes 25. Only the spin that earned them is charged.
TEST(Machine, FreeSpinsPlayThemselvesRetriggerAndEndWithTheirTotal) {
    TestMachine game(kNoLevelUp);
    game.hold(game.spinButton(), 0.9);
    game.land(kThreeScatters);
    EXPECT_EQ(game.findFrame("autoBtn.png"), nullptr);
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("10"); }, 2));

    const Window fourScatters{"S2345", "1S345", "12SS5"};
    for (int spin = 1; spin <= 25; ++spin) {
        ASSERT_TRUE(game.waitUntil(TestMachine::isSpinning)) << spin;
        // The spin under way counts as used: spin 3 shows 10 - 3 = 7, and spin 4, after the extra
        // 15, shows 25 - 4 = 21.
        EXPECT_TRUE(game.shows("Free spin left: " + std::to_string((spin <= 3 ? 10 : 25) - spin)));
        if (spin == 25) game.tapSpin();  // Hurrying the last one must not end the mode under it.
        EXPECT_TRUE(game.reels().isFreeSpin());
        game.land(spin == 3 ? fourScatters : spin % 5 == 0 ? kOneLine : kNothing);
        // A tap on the bet button and an overlay opened with the back key must change neither the
        // bet nor the spins left, or the labels and the total checked below would be off.
        if (spin == 12) {
            game.tap("plus_disable.png");
            game.back();
            game.tap("btn_close.png");
        }
        EXPECT_EQ(game.offersGamble(), spin == 25) << spin;
    }
    const int64_t total = 5 * pay(game, 3, 7);
    game.wait(1);
    ASSERT_NE(game.find<stageAnimation>(), nullptr);
    EXPECT_EQ(game.texts().back(), amountText(total));

    game.wait(10);
    EXPECT_FALSE(game.reels().isFreeSpin());
    EXPECT_EQ(game.savedGold(), kStart - kBet + total);
}

// On a spin that may not win, the second reel shows none of the first reel's symbols, so that no line can pay.
TEST(Machine, ASpinThatMayNotWinBreaksEveryMatchOfTheFirstReel) {
    constexpr int kSpins = 10;
    TestMachine game(kNoLevelUp);
    std::string chances;
    // One zero for each of ten bets, so that no spin may win. The machine is opened again after
    // the asset is replaced, so that it loads these chances.
    for (int betIndex = 0; betIndex < 10; ++betIndex) chances += "<win>0</win>";
    game.replaceAsset("xml/level12.xml", R"(<chances><machine id="1">)" + chances + "</machine></chances>");
    game.openMachine(1);
    for (int spin = 0; spin < kSpins; ++spin) {
        game.tapSpin();
        game.tapSpin();
        game.secondsToResult();
        const rules::Grid grid = game.reels().grid();
        const std::array firstReel{grid[0][0], grid[0][1], grid[0][2]};
        for (int row = 0; row < game.tables.shape.rows; ++row) {
            EXPECT_THAT(firstReel, Not(Contains(grid[1][row]))) << "spin " << spin << ", row " << row;
        }
    }
    EXPECT_EQ(game.savedGold(), kStart - kSpins * kBet);
}

// Two lucky spins are saved. The paid spin takes one, the first free spin the other, and the
// second free spin finds none: the count stays at 0 instead of going negative, and the luck level
// is kept.
TEST(Machine, LuckFromAPurchaseIsSpentOneSpinAtATimeFreeSpinsToo) {
    TestMachine game({.saved = {{"save_explevel", "9"}, {"save_weight_level", "3"}, {"save_weight_count", "2"}}});
    game.spinTo(kThreeScatters);
    EXPECT_EQ(game.getNumber("save_weight_count"), 1);
    for (int freeSpin = 0; freeSpin < 2; ++freeSpin) {
        game.land(kNothing);
        EXPECT_EQ(game.getNumber("save_weight_count"), 0);
    }
    EXPECT_EQ(game.getNumber("save_weight_level"), 3);
}

TEST(Machine, FreeSpinStartedByHandRunsItsFullTime) {
    TestMachine game(kNoLevelUp);
    game.spinTo(kThreeScatters);
    game.land(kNothing);
    game.tapSpin();
    game.turnWithFirstReelOf('1', 2.6);
    EXPECT_TRUE(game.isSpinning());
    EXPECT_EQ(game.reels().getAutoCount(), 8);
}

TEST(Machine, ReelsWaitForTheLastOverlayToClose) {
    TestMachine game(kNoLevelUp);
    game.spinTo(kThreeScatters);
    ASSERT_TRUE(game.waitUntil([&] { return game.find<stageAnimation>() != nullptr; }));
    game.back();
    game.back();
    game.wait(5);
    // This closes one overlay while another stays open, so five more seconds pass without a free
    // spin and all ten remain.
    game.tap("btn_close.png");
    game.wait(5);
    EXPECT_EQ(game.reels().getAutoCount(), 10);

    game.tap("btn_close.png");
    for (int spin = 0; spin < 10; ++spin) game.land(kOneLine);
    // The total resumes the reels without having paused them.
    game.back();
    game.wait(5);
    EXPECT_TRUE(game.reels().isPaused());
    game.tap("btn_close.png");
    game.wait(5);
    game.tapSpin();
    EXPECT_TRUE(game.isSpinning());
}

TEST(Machine, CelebrationsComeOneAfterAnother) {
    TestMachine game;
    fillExperienceBar();
    const engine::Vec2 place = gameScene::getInstace()->position();
    game.spinTo(kAllWild);

    std::vector<std::string> shown;
    // Called repeatedly by waitUntil. Each call checks that at most one celebration is up and
    // notes its animation if it differs from the last one noted, so the same name twice in a row
    // would be listed once.
    const auto ended = [&] {
        const std::vector<stageAnimation*> celebrations = game.findAll<stageAnimation>();
        const bool levelUp = game.find<levelUpLayer>() != nullptr;
        EXPECT_LE(celebrations.size() + (levelUp ? 1 : 0), 1U);
        if (levelUp || !celebrations.empty()) {
            const std::string name = game.find<engine::Skeleton>()->name();
            if (shown.empty() || shown.back() != name) shown.push_back(name);
        }
        return !game.reels().onSpecilly();
    };
    ASSERT_TRUE(game.waitUntil(ended));
    EXPECT_THAT(shown, ElementsAre("play_fx_2", "play_fx_4", "play_fx_1"));
    EXPECT_EQ(gameScene::getInstace()->position(), place);
}

// Each case starts one level short with a full bar, so the spin itself crosses the level; 110 lies
// beyond the last level, and the save stays at 109. At 5 and 10 the bet jumps to the new top one,
// from 11 on it stays as it was.
TEST(Machine, LevelUpPaysRaisesEarlyBetsAndOpensWorlds) {
    const struct {
        int reached, shown;
        bool topBet;
        int newWorld;
    } cases[] = {{5, 5, true, 0}, {10, 10, true, 2}, {11, 11, false, 0}, {100, 100, false, 11}, {110, 109, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        TestMachine game(aboutToReach(c.reached));
        fillExperienceBar();
        const int bet = game.bet();
        const int64_t before = game.savedGold();
        game.spinTo(kNothing);
        game.wait(5.3);

        const gameData& data = *gameData::getInstance();
        const int topBet = data.getLevelGold(c.shown).back();
        EXPECT_EQ(game.getNumber("save_explevel"), c.shown);
        // About one bet of experience carries over. The tolerance leaves room for a count-up that
        // is still a step or two of 5% short: at a bet of 50, 44.5 to 50.5 passes.
        EXPECT_NEAR(static_cast<double>(game.getNumber("save_exp")), 0.95 * bet, 0.06 * bet);
        EXPECT_EQ(game.savedGold(), before - bet + data.getLevelUpGold(c.shown));
        EXPECT_EQ(game.bet(), c.topBet ? topBet : bet);
        EXPECT_EQ(game.shows("New world Unlock"), c.newWorld != 0);
        for (int world = 2; world <= kMachineCount; ++world) {
            EXPECT_EQ(levelData::getInstace()->getWorldSta(world), world == c.newWorld) << world;
        }
        game.wait(3.5);
        game.tapSpin();
        EXPECT_TRUE(game.isSpinning());
    }
}

TEST(Machine, ExperienceSymbolsAddABetEachAndNoneIsLost) {
    TestMachine game(kNoLevelUp);
    game.spinTo({"XXXXX", "XXXXX", "XXXXX"});
    // More stars than there are.
    EXPECT_EQ(game.findAll<moveSprite>().size(), 50U);
    game.tapSpin();
    EXPECT_FALSE(game.isSpinning());

    // The next spin comes in the middle of the count-up.
    game.wait(2.5);
    game.spinTo(kNothing);
    game.wait(5);
    // 15 symbols and 2 spins give 17 bets, or 850. Two steps of 5% of a bet, 2.5 each, are left
    // off, so 845 is expected.
    const double lastSteps = 2 * 0.05 * kBet;
    EXPECT_NEAR(levelData::getInstace()->getExp(), 17 * kBet - lastSteps, 0.01);
    EXPECT_TRUE(std::ranges::none_of(game.findAll<moveSprite>(), &moveSprite::isVisible));
}

// The offer lasts 900 seconds: 60 and the reopening leave 13:5x, and 840 more use up the rest. The
// last tap is another spin like the one that brought the offer, and must not bring it back.
TEST(Machine, OfferCountsDownAcrossVisitsUntilItRunsOutOrIsBought) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        TestMachine game({.saved = {{"save_gold", "20000"}, {"save_explevel", "9"}}});
        EXPECT_EQ(game.findFrame("btn_specialSale3.png"), nullptr);
        game.tapSpin();
        EXPECT_TRUE(game.shows("00:15:00"));
        game.land(kNothing);

        game.wait(60);
        game.openMachine(1);
        EXPECT_THAT(game.texts(), Contains(testing::StartsWith("00:13:5")));
        if (bought) {
            notify::now(notify::kHalfBuy);
        } else {
            game.wait(840);
        }
        game.tapSpin();
        EXPECT_EQ(game.findFrame("btn_specialSale3.png"), nullptr);
    }
}

TEST(Machine, TheOfferKeepsToTheClockInTheBackground) {
    TestMachine game({.saved = {{"save_gold", "20000"}, {"save_explevel", "9"}}});
    game.tapSpin();
    game.land(kNothing);
    game.away(600);
    EXPECT_THAT(game.texts(), Contains(testing::StartsWith("00:04:"))) << testing::PrintToString(game.texts());
    game.away(300);
    EXPECT_EQ(game.findFrame("btn_specialSale3.png"), nullptr);
}

TEST(Machine, LeavingPaysForTheSpinsAlreadyOwed) {
    TestMachine game(kNoLevelUp);
    // Six scatters earn free spins, and the one played pays nothing. A balance above kStart - kBet
    // must therefore come from the spins not played; their worth is not fixed, so only the excess
    // is checked.
    game.spinTo({"S2345", "1S3S5", "SSS45"});
    game.land(kNothing);
    game.back();
    game.wait(0.5);
    game.tap("map.png");
    EXPECT_EQ(game.find<gameScene>(), nullptr);
    EXPECT_GT(game.savedGold(), kStart - kBet);
}
