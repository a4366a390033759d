/*
 * Buys credits, gems and the special offer in a running game and checks the balance on screen, the
 * saved values and which buttons remain. Orders go in by three routes: through the shop's or
 * offer's own buttons, by calling placeOrder directly, or by calling a pop-up's onBuySuccessed.
 * Expected amounts come from the shop table in gameData or are written out as sums on the starting
 * balance. Several tests finish by reopening the map or the game, to show that a sale is not paid
 * twice and that an ended offer stays away as long as it should.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "map/buyLayer.h"
#include "map/checkout.h"
#include "map/specialSaleLayer.h"
#include "shell/gameData.h"
#include "shell/stageTools.h"
#include "tests/map/MapGame.h"

namespace {

// A save of 1000 credits therefore ends at 15,001,000 once the offer is bought.
constexpr int64_t kOfferCredits = 15'000'000;

// Rows count from 0 at the bottom.
void selectRow(MapGame& game, int row) {
    // Uses at, so a row that is not on the screen throws instead of reading past the end of the
    // list.
    game.tap(game.findFrames("shop_add.png").at(row));
}

TEST(Shop, EveryPackPaysWhatItsRowShows) {
    MapGame game({.saved = {{"save_gold", "100000"}, {"save_gems", "0"}}});
    game.press("menubuy.png");
    int64_t credits = 100'000;
    int64_t gems = 0;
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        selectRow(game, row);
        // Rows and packs share their numbering: the bottom row, 0, is pack 0 of the table, for
        // credits and gems alike.
        const int creditPack = gameData::getInstance()->getShopCredits(row).amount;
        EXPECT_TRUE(game.shows(amountText(creditPack)));
        game.press("buybut.png");
        // The expected balance grows inside the check. EXPECT_EQ evaluates its arguments once, so
        // each pack is added once.
        EXPECT_EQ(game.savedGold(), credits += creditPack);

        game.tap("buygame.png");  // The row stays selected.
        const int gemPack = gameData::getInstance()->getShopGems(row).amount;
        EXPECT_TRUE(game.shows(amountText(gemPack)));
        game.press("buybut.png");
        EXPECT_EQ(game.savedGems(), gems += gemPack);
        game.tap("buycredits.png");
    }
    game.closePopup();
    EXPECT_TRUE(game.restsAt(credits));
    game.comeBack();
    EXPECT_TRUE(game.restsAt(credits));
    EXPECT_TRUE(game.shows(amountText(gems)));
}

// The shop's table with a part of it taken out.
std::string shopTableWithout(const std::string& part) {
    std::ifstream stream(ROAMWELL_SOURCE_DIR "/Resources/xml/buyInfoMes.xml");
    std::string text{std::istreambuf_iterator<char>(stream), {}};
    // Takes out the first occurrence. If the table lacks the part, find returns npos and erase
    // throws std::out_of_range, so a test cannot carry on with an undamaged table.
    return text.erase(text.find(part), part.size());
}

TEST(Shop, ARowIsShownOnlyForAPackOfTheTableAndBuysThatPack) {
    // One value fewer would shift every pack after it into another's row.
    {
        // The game is built without launching because the table has to be replaced before the
        // launch reads it.
        MapGame game({.saved = {{"save_gold", "1000"}}, .launch = false});
        game.replaceAsset("xml/buyInfoMes.xml", shopTableWithout("<extra>50%</extra>"));
        game.launch();
        game.arrive();
        game.press("menubuy.png");
        EXPECT_TRUE(game.shows("Nothing to buy just now. Please try again later."));
        EXPECT_TRUE(game.findFrames("shoptou.png").empty() && game.findFrames("shopchoice.png").empty());
        EXPECT_EQ(game.findFrame("buybut.png"), nullptr);
        // One missing value refuses the table as a whole, so the gem side has nothing to buy
        // either.
        game.tap("buygame.png");
        EXPECT_EQ(game.findFrame("buybut.png"), nullptr);
        EXPECT_TRUE(game.restsAt(1000));
    }
    // A table of five credit packs: the top row has none to show, so the one below it is chosen, and buys its own.
    {
        MapGame game({.saved = {{"save_gold", "1000"}}, .launch = false});
        const std::string chest = shopTableWithout("");
        // Searches on from the amount 262500000 to the next pack and cuts that one out. The 7 is
        // the length of the closing pack tag, which goes with it.
        const size_t start = chest.find("<pack>", chest.find("<amount>262500000"));
        game.replaceAsset("xml/buyInfoMes.xml",
                          chest.substr(0, start) + chest.substr(chest.find("</pack>", start) + 7));
        game.launch();
        game.arrive();
        game.press("menubuy.png");
        EXPECT_EQ(game.findFrames("shop_add.png").size(), 5u);
        EXPECT_FALSE(game.shows(amountText(900'000'000)));
        EXPECT_TRUE(game.shows(amountText(262'500'000)));
        game.press("buybut.png");
        EXPECT_TRUE(game.restsAt(1000 + 262'500'000));

        game.tap("buygame.png");  // The gems keep all six.
        EXPECT_EQ(game.findFrames("shop_add.png").size(), 6u);
    }
}

TEST(Shop, ARefusedPurchasePaysNothingAndCanBeTriedAgain) {
    MapGame game;
    game.press("menubuy.png");
    selectRow(game, 0);
    game.platform().refusePurchases(true);
    game.press("buybut.png");
    // A new player starts with 50,000 credits. The refusal leaves that untouched, and the second
    // try adds the 2,250,000 of the bottom row, which makes 2,300,000.
    EXPECT_TRUE(game.restsAt(50'000));
    game.platform().refusePurchases(false);
    game.press("buybut.png");
    EXPECT_TRUE(game.restsAt(2'300'000));
}

TEST(Shop, ItOpensFromTheMachinesMenuAndWhenCreditsRunOut) {
    MapGame game({.saved = {{"save_gold", "0"}, {"save_guideon", "0"}}});
    game.openMachine(1);
    game.back();
    game.wait(2);
    game.press("buymore.png");
    ASSERT_NE(game.find<buyLayer>(), nullptr);
    game.closePopup();
    ASSERT_NE(game.findFrame("buymore.png"), nullptr) << "the menu comes back";
    game.closePopup();

    // With no credits left, the spin opens the shop instead. No row is tapped before buying, so
    // the 900,000,000 shows that the top pack is chosen from the start.
    game.tap({1170, 60});  // SPIN
    game.wait(2);
    game.press("buybut.png");
    game.closePopup();
    EXPECT_TRUE(game.restsAt(900'000'000));
}

TEST(Offer, BoughtOnTheMapOrOnAMachineItPaysOnceAndGoes) {
    for (const bool onMachine : {false, true}) {
        SCOPED_TRACE(onMachine);
        MapGame game({.saved = {{"save_gold", "1000"}}});
        if (onMachine) game.openMachine(1);
        const std::string button = onMachine ? "btn_specialSale3.png" : "btn_specialSale.png";
        game.press(button);
        EXPECT_TRUE(game.shows("$0.99") && game.shows("$4.99") && game.shows("15,000,000"));
        game.press("btn_ui_shop_normal.png");
        EXPECT_EQ(game.find<specialSaleLayer>(), nullptr);
        EXPECT_EQ(game.findFrame(button), nullptr);
        EXPECT_TRUE(game.restsAt(1000 + kOfferCredits));

        // Starting the game again must neither pay the offer a second time nor lose it.
        game.comeBack();
        EXPECT_TRUE(game.restsAt(1000 + kOfferCredits));
        EXPECT_EQ(game.get("save_pay_max_value"), "4.99");
    }
}

TEST(Offer, ItEndsWhereverThePlayerIsWhenTheStoreAnswers) {
    for (const bool leftTheMap : {false, true}) {
        SCOPED_TRACE(leftTheMap);
        MapGame game({.saved = {{"save_gold", "1000"}}});
        game.press("btn_specialSale.png");
        // In the second round the map and its pop-up are already gone when the order is placed, so
        // the offer has to end without them. Opening the map afterwards shows that its button
        // stays away in both rounds.
        if (leftTheMap) game.openDigits();
        placeOrder({.packType = buyLayer::credits, .pack = 1, .isSpecialOffer = true});
        game.wait(1);
        EXPECT_EQ(game.find<specialSaleLayer>(), nullptr);

        game.openMap();
        EXPECT_EQ(game.findFrame("btn_specialSale.png"), nullptr);
        EXPECT_TRUE(game.restsAt(1000 + kOfferCredits));
    }
}

TEST(Offer, AShopOrderPlacedBeforeTheStoreAnswersDoesNotSpoilIt) {
    // No time passes between the two orders. Pack 1 has the same type and number as the offer's
    // order, so isSpecialOffer alone tells them apart, while pack 3 differs in number as well.
    // With pack 1 the sum is 1,000 + 15,000,000 + 2,250,000 = 17,251,000.
    for (const auto& [pack, credits] : {std::pair{1, 2'250'000}, {3, 37'500'000}}) {
        SCOPED_TRACE(pack);
        MapGame game({.saved = {{"save_gold", "1000"}}});
        placeOrder({.packType = buyLayer::credits, .pack = 1, .isSpecialOffer = true});
        placeOrder({.packType = buyLayer::credits, .pack = pack});
        EXPECT_TRUE(game.restsAt(1000 + kOfferCredits + credits));
    }
}

TEST(Offer, ItRunsOutForTheRestOfTheLaunch) {
    MapGame game({.saved = {{"save_gold", "1000"}}});
    // The offer lasts 900 seconds, counted on across a reopened map: after 600 + 290 the pop-up is
    // still open, and the last 10 close it.
    game.wait(600);
    game.openMap();
    game.press("btn_specialSale.png");
    game.wait(290);
    EXPECT_NE(game.find<specialSaleLayer>(), nullptr);
    game.wait(10);
    EXPECT_EQ(game.find<specialSaleLayer>(), nullptr);
    EXPECT_EQ(game.findFrame("btn_specialSale.png"), nullptr);

    game.openMap();
    EXPECT_EQ(game.findFrame("btn_specialSale.png"), nullptr);
    // A new launch brings the offer back, whereas reopening the map did not.
    game.comeBack();
    EXPECT_NE(game.findFrame("btn_specialSale.png"), nullptr);
}

// As when it was started and the clock was then set back.
TEST(Offer, AStartAheadOfTheClockRunsOnceFromTheFirstLook) {
    MapGame game;
    // The start lies 3,600,000 ms, one hour, ahead. Counting from it would leave 75 minutes, so
    // the first look at the map has to start the 15 minutes over. The second look, 300 seconds
    // later, must go on from there and show 00:10:00, not start over again.
    levelData::getInstace()->setSpecialSaleTime(std::to_string(stageTools::getSystemTime() + 3'600'000));
    game.openMap();
    EXPECT_TRUE(game.shows("00:15:00"));
    game.wait(300);
    game.openMap();
    EXPECT_TRUE(game.shows("00:10:00")) << testing::PrintToString(game.texts());
}

// The offer then starts over from now, in the open pop-up as on its button, and both end together.
TEST(Offer, ThePopupFollowsItsButtonWhenTheClockIsSetBack) {
    constexpr int64_t kADayMillis = 24 * 3'600'000;
    MapGame game({.saved = {{"save_gold", "1000"}}});
    game.wait(600);
    game.press("btn_specialSale.png");
    engine::driveWallClock(engine::wallClockMillis() - kADayMillis);
    game.wait(2);
    specialSaleLayer* offer = game.find<specialSaleLayer>();
    engine::Sprite* button = game.findFrame("btn_specialSale.png");
    ASSERT_TRUE(offer && button);
    // The last digit is left open, since the seconds run on during the wait.
    EXPECT_THAT(MapGame::texts(*offer), testing::Contains(testing::StartsWith("00:14:5")));
    EXPECT_THAT(MapGame::texts(*button), testing::ElementsAre(testing::StartsWith("00:14:5")));

    // Together with the 2 seconds above this makes 898 of the new 900, so the pop-up is still
    // there; 4 more pass the end.
    game.wait(896);
    EXPECT_NE(game.find<specialSaleLayer>(), nullptr);
    game.wait(4);
    EXPECT_EQ(game.find<specialSaleLayer>(), nullptr);
    EXPECT_EQ(game.findFrame("btn_specialSale.png"), nullptr);
}

TEST(Shop, ThePopupsCanCreditASaleThemselves) {
    MapGame game({.saved = {{"save_gold", "1000"}}});
    game.press("btn_specialSale.png");
    // No order is placed here: the call on the pop-up has to credit the sale and end the offer by
    // itself.
    game.find<specialSaleLayer>()->onBuySuccessed();
    EXPECT_TRUE(game.restsAt(1000 + kOfferCredits));
    EXPECT_EQ(game.findFrame("btn_specialSale.png"), nullptr);

    game.press("menubuy.png");
    game.tap("buygame.png");
    selectRow(game, 1);
    game.find<buyLayer>()->onBuySuccessed();
    game.wait(2);
    EXPECT_TRUE(game.shows("You've got 65 GEMS."));
    // The save sets no gems, so the 5 are what a new player has; with the 65 of row 1 that makes
    // 70.
    EXPECT_EQ(game.savedGems(), 5 + 65);
    EXPECT_EQ(game.getNumber("save_weight_level"), 1);
    game.press("surebut.png");
    EXPECT_EQ(game.find<buyLayer>(), nullptr);
}

}  // namespace
