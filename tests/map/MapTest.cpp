/*
 * Plays the map through taps and drags: scrolling and entering worlds, the path of dots, unlocking
 * with gems, the timed bonuses and offers, and the dialogs. Most tests prepare the player through
 * saved values, act, and then read labels, sprites or the save. Time passes in two ways that
 * matter here: wait() runs the game, while away(), close() and comeBack() let the clock move on
 * without it.
 */
#include <gmock/gmock.h>

#include "machine/gameScene.h"
#include "map/buyLayer.h"
#include "map/jumpToBuyLayer.h"
#include "map/specialSaleLayer.h"
#include "map/unlockNewWorldLayer.h"
#include "shell/gameData.h"
#include "shell/stageTools.h"
#include "tests/map/MapGame.h"

using engine::Vec2;
using testing::AllOf;
using testing::Contains;
using testing::StartsWith;

namespace {

constexpr int64_t kStartCredits = 50'000;
constexpr double kHalfADay = 12 * 3600;

int hourlyBonus(int level) {
    return gameData::getInstance()->getLevelTimeGold(level);
}

// Hidden dots are left out, so the count follows the lighting while it is still in progress.
int litDots(const MapGame& game) {
    const auto isLit = [](const engine::Sprite* sprite) {
        return sprite->frameName() == "dian2.png" && sprite->isVisible();
    };
    return static_cast<int>(std::ranges::count_if(game.findAll<engine::Sprite>(), isLit));
}

TEST(Map, ATapEntersAWorldAndADragOnlyScrolls) {
    MapGame game;
    // The drag starts on the world itself, so lifting the finger must not count as a tap on it.
    const Vec2 world = game.centerOf(game.world(1));
    game.drag(world, world - Vec2{120, 0});
    game.wait(3);
    ASSERT_NE(game.find<menuScene>(), nullptr);
    const float scrolledTo = game.centerOf(game.world(1)).x;
    EXPECT_LT(scrolledTo, world.x - 100);

    game.openMap();
    EXPECT_NEAR(game.centerOf(game.world(1)).x, scrolledTo, 1) << "the strip stays where it was left";

    // Pulls the strip 1,000 units to the right, well past its start; it must return to where world
    // 1 first stood.
    game.drag({200, 300}, {1200, 300});
    game.wait(3);
    EXPECT_NEAR(game.centerOf(game.world(1)).x, world.x, 1) << "it springs back from beyond its end";
    game.tap(game.world(1));
    game.wait(2);
    ASSERT_NE(game.find<gameScene>(), nullptr);

    game.back();
    game.wait(2);
    game.press("map.png");
    EXPECT_NE(game.find<menuScene>(), nullptr);
}

// The path shows one dot more than the level, so 25 lights 26, but level 0 lights none. A saved
// 150 is cut to the top level, 109, which gives 110 dots and is written back.
TEST(Map, ThePathLightsUpToThePlayersLevel) {
    struct Case {
        int level;
        int dots;
        bool pointer;
    };
    // On 30 the last dot lies under a world's picture, and 150 is beyond the last level.
    for (const Case c : {Case{0, 0, false}, Case{25, 26, true}, Case{30, 31, false}, Case{150, 110, false}}) {
        SCOPED_TRACE(c.level);
        MapGame game({.saved = {{"save_explevel", std::to_string(c.level)}}});
        game.wait(20);
        EXPECT_EQ(litDots(game), c.dots);
        if (c.level < kTopExpLevel) {
            EXPECT_EQ(game.findFrame("zhishi.png") != nullptr, c.pointer);
        } else {
            EXPECT_EQ(game.getNumber("save_explevel"), kTopExpLevel);
        }
    }
}

// After a second fewer than 10 of the 56 dots are lit, and one touch lights the rest. The strip
// must then stand still too: ten seconds later its position is exactly the same.
TEST(Map, ATouchFinishesTheLightingAtOnce) {
    MapGame game({.saved = {{"save_explevel", "55"}}});
    game.wait(1);
    EXPECT_LT(litDots(game), 10);
    game.tap({700, 660});
    EXPECT_EQ(litDots(game), 56);
    const float resting = game.centerOf(game.world(1)).x;
    game.wait(10);
    EXPECT_EQ(game.centerOf(game.world(1)).x, resting);
}

// The map opens right after the grant, before the machine's label has counted it up. The amount
// must show once, as 900,050,000.
TEST(Map, CreditsLeftUncountedByTheLastScreenAreNotShownTwice) {
    MapGame game;
    game.openMachine(1);
    grantCredits(900'000'000);
    game.openMap();
    EXPECT_TRUE(game.restsAt(900'000'000 + kStartCredits));
}

TEST(Map, AWorldUnlocksForGems) {
    MapGame game({.saved = {{"save_gems", "10"}}});
    game.tap(game.world(2));
    game.wait(2);
    EXPECT_TRUE(game.shows("10 Gems to Unlock"));
    game.press("btn_ui_shop_normal.png");
    game.press("cancelbut.png");
    EXPECT_EQ(game.savedGems(), 10);

    game.press("btn_ui_shop_normal.png");
    // The place is noted before the first tap, because that tap may remove the button. The second
    // tap lands on the same spot and must not charge another 10 gems.
    const Vec2 confirm = game.centerOf(game.findFrame("surebut.png"));
    game.tap(confirm);
    game.tap(confirm);
    game.wait(1);
    EXPECT_EQ(game.find<unlockNewWorldLayer>(), nullptr);
    EXPECT_FALSE(game.world(2)->isLock());

    game.comeBack();
    EXPECT_EQ(game.savedGems(), 0);
    EXPECT_TRUE(game.world(3)->isLock());
    game.tap(game.world(2));
    game.wait(2);
    EXPECT_NE(game.find<gameScene>(), nullptr);
    EXPECT_EQ(levelData::getInstace()->getGameLevel(), 2);
}

// One gem short, the unlock button opens the shop instead. The unlock dialog waits underneath, so
// after the purchase the same button works: 9 + 2,500 - 10 leaves 2,499.
TEST(Map, TooFewGemsLeadThroughTheShop) {
    MapGame game({.saved = {{"save_gems", "9"}}});
    game.tap(game.world(2));
    game.wait(2);
    game.press("btn_ui_shop_normal.png");
    ASSERT_NE(game.findFrame("buygame_d.png"), nullptr);
    EXPECT_TRUE(game.world(2)->isLock());

    game.press("buybut.png");
    game.closePopup();
    game.press("btn_ui_shop_normal.png");
    game.press("surebut.png");
    EXPECT_FALSE(game.world(2)->isLock());
    EXPECT_EQ(game.savedGems(), 9 + 2500 - 10);
}

TEST(Map, TheFreeBonusComesOnceAnHour) {
    MapGame game;
    const int64_t bonus = hourlyBonus(0);
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.shows("00:59:59"));
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.restsAt(kStartCredits + bonus));

    // With the ten seconds restsAt() waits, a little over 3,510 seconds have passed, short of the
    // 3,600 needed. Another such wait and the 85 seconds below complete the hour.
    game.comeBack(3500);
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.restsAt(kStartCredits + bonus));
    game.wait(85);
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.restsAt(kStartCredits + 2 * bonus));
}

// Missing, damaged or ahead of the clock (it was set back since): the hour begins at the first look, and only then.
TEST(Map, AStartThatIsMissingOrAheadBeginsTheHourOnce) {
    for (const char* start : {"9223372036854775807", "99999999999999999999999", "-5", "soon"}) {
        SCOPED_TRACE(start);
        MapGame game({.saved = {{"svae_need_time", start}}});
        EXPECT_TRUE(game.shows("00:59:59")) << testing::PrintToString(game.texts());
        // Ten minutes later the countdown must have moved on; a start written anew at each launch
        // would show 59 minutes again.
        game.comeBack(600);
        EXPECT_THAT(game.texts(), Contains(StartsWith("00:49:"))) << testing::PrintToString(game.texts());
    }
}

// Launches anew after this long and opens the map a second time, where the rating countdown runs.
bool promptsToRate(MapGame& game, double awaySeconds) {
    game.close(awaySeconds);
    game.platform().setVersionReply({.rateOpen = 1, .rateCoin = 777});
    game.launch();
    game.arrive();
    game.openMap();
    game.wait(3);
    return game.findFrame("surebut.png") != nullptr;
}

// Putting it off starts a wait of 12 hours. The launch a minute too early shows nothing and must
// not restart that wait, so 60 seconds later the prompt is due. Once accepted, it stays away even
// after a full day.
TEST(Map, TheRatingPromptPaysOnceAndWaitsHalfADayWhenPutOff) {
    MapGame game({.launch = false});
    ASSERT_TRUE(promptsToRate(game, 0));
    game.press("btn_close.png");
    EXPECT_FALSE(promptsToRate(game, kHalfADay - 60));
    ASSERT_TRUE(promptsToRate(game, 60));
    game.press("surebut.png");
    EXPECT_TRUE(game.restsAt(kStartCredits + 777));
    EXPECT_FALSE(promptsToRate(game, 2 * kHalfADay));
}

TEST(Map, ARatingStartAheadOfTheClockWaitsHalfADayFromTheFirstLook) {
    MapGame game({.saved = {{"save_evaluate_time", "9223372036854775807"}}, .launch = false});
    EXPECT_FALSE(promptsToRate(game, 0));
    EXPECT_TRUE(promptsToRate(game, kHalfADay));
}

// The engine stands still in the background, but the clock does not: in the frame the game comes back, every
// countdown shows the time it has come to and does what is due.
TEST(Map, ItsCountdownsKeepToTheClockInTheBackground) {
    MapGame game({.saved = {{"save_gold", "1000"}}, .launch = false});
    ASSERT_TRUE(promptsToRate(game, 0));
    game.press("btn_close.png");
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.shows("00:59:59"));
    EXPECT_THAT(game.texts(), Contains(StartsWith("00:14:")));

    // Both countdowns lose the same 10 minutes: the hour goes from 59 to 49 and the quarter-hour
    // offer from 14 to 4.
    game.away(600);
    EXPECT_THAT(game.texts(), AllOf(Contains(StartsWith("00:49:")), Contains(StartsWith("00:04:"))))
        << testing::PrintToString(game.texts());
    game.press("btn_specialSale.png");
    game.away(120);
    specialSaleLayer* offer = game.find<specialSaleLayer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_THAT(MapGame::texts(*offer), Contains(StartsWith("00:02:")));
    // 600 + 120 + 180 seconds make up the offer's 15 minutes, so the open dialog must close along
    // with its button.
    game.away(180);
    EXPECT_EQ(game.find<specialSaleLayer>(), nullptr);
    EXPECT_EQ(game.findFrame("btn_specialSale.png"), nullptr);

    // Together with the 900 seconds before, this passes the hour, so the tap collects a second
    // bonus.
    game.away(3000);
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.shows("00:59:59")) << "collected";
    EXPECT_TRUE(game.restsAt(1000 + 2 * hourlyBonus(0)));

    game.away(kHalfADay);
    EXPECT_NE(game.findFrame("surebut.png"), nullptr);
}

TEST(Map, TheBackKeyAsksBeforeQuittingAndNothingUnderTheQuestionReacts) {
    MapGame game;
    game.press("menubuy.png");
    game.back();
    EXPECT_TRUE(game.shows("Dou you want out of game ?"));
    // The shop is still open below the question, and its buy button must not react.
    game.press("buybut.png");
    EXPECT_EQ(game.savedGold(), kStartCredits);

    game.tap("cancelbut.png");
    game.closePopup();
    EXPECT_EQ(game.find<buyLayer>(), nullptr);
    EXPECT_FALSE(game.hasQuit());

    game.back();
    game.tap("surebut.png");
    EXPECT_TRUE(game.hasQuit());
}

TEST(Map, TheBackKeyClosesADialogWithoutAskingToQuit) {
    MapGame game({.saved = {{"save_gems", "10"}}});
    game.tap(game.world(2));
    game.wait(2);
    game.press("btn_ui_shop_normal.png");
    game.back();
    game.wait(1);
    // Both the gem question and the quit question have this button, so its absence shows that the
    // first closed and the second did not open.
    EXPECT_EQ(game.findFrame("surebut.png"), nullptr);
    EXPECT_NE(game.find<unlockNewWorldLayer>(), nullptr);
    game.back();
    EXPECT_TRUE(game.shows("Dou you want out of game ?"));
}

TEST(Map, ThePosterLeadsToTheShopAndThenThePathLightsUp) {
    MapGame game({.saved = {{"save_explevel", "3"}}});
    // The poster does not come at every visit, so the map is opened up to 50 times, with the
    // request set anew each time.
    for (int visit = 0; visit < 50 && !game.find<jumpToBuyLayer>(); ++visit) {
        levelData::getInstace()->setJumpToBuy(true);
        game.openMap();
    }
    game.press("jumptobuy.png");
    ASSERT_NE(game.find<buyLayer>(), nullptr);
    EXPECT_EQ(levelData::getInstace()->buyFrom, levelData::kFromPrompt);
    // The dots wait until poster and shop are gone; level 3 then lights four.
    EXPECT_EQ(litDots(game), 0);
    game.closePopup();
    game.wait(2);
    EXPECT_EQ(litDots(game), 4);
}

TEST(Map, TheVortexAtTheEndPromisesMore) {
    MapGame game;
    for (int swipe = 0; swipe < 10; ++swipe) game.drag({1100, 640}, {500, 640}, 5);
    game.wait(3);
    game.press("xuanwo021.png");
    EXPECT_THAT(game.texts(), testing::Contains(testing::StartsWith("This map is coming")));
    game.press("surebut.png");
    EXPECT_EQ(game.findFrame("surebut.png"), nullptr);

    const float atTheEnd = game.centerOf(game.world(11)).x;
    game.drag({1100, 640}, {500, 640}, 5);
    // Opened without a pause after the drag, while the strip is still beyond its end. The position
    // kept must be the end itself, not the overshoot.
    game.openMap();
    EXPECT_NEAR(game.centerOf(game.world(11)).x, atTheEnd, 1) << "left in mid-bounce";
}

}  // namespace
