// What every mini-game does alike.
#include "bonus/games/gameFive.h"
#include "bonus/pieces/cardSprite.h"
#include "bonus/rules/prizePick.h"
#include "machine/optionLayer.h"
#include "map/menuScene.h"
#include "tests/bonus/TestBonus.h"
#include "tests/bonus/tableXml.h"

namespace {

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count as well: "aa"
    // is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(MiniGame, KeepsTouchesAndTheBackKeyFromTheMachineUntilItHasPaid) {
    TestBonus game(1);
    game.winBonus(3);
    // Tried at three moments: before the choice, after it, and once the win is known but not yet
    // paid. Neither a spin nor the options may start at any of them.
    const auto tryToGetAway = [&] {
        game.tapSpin();
        game.back();
        EXPECT_FALSE(game.isSpinning());
        EXPECT_EQ(game.find<optionLayer>(), nullptr);
    };
    tryToGetAway();
    game.tap("zhenzhu_1_3.png");
    tryToGetAway();
    const int64_t win = game.awaitWin();
    tryToGetAway();
    EXPECT_EQ(game.gained(), 0);
    game.expectPays(win);
}

TEST(MiniGame, PaysTheTopBetsWinOnceUnderAHailOfTapsAndKeys) {
    for (int machine = 1; machine <= 11; ++machine) {
        SCOPED_TRACE(machine);
        // The saved level and gold are high so that the top bet is open and affordable. The gold
        // is beyond 32 bits, so a balance cut short anywhere would show in the sum paid.
        TestBonus game(machine, {.saved = {{"save_explevel", "109"}, {"save_gold", "9000000000"}}});
        game.tap("minus.png");  // Wraps round to the top bet.
        game.winBonus(5);
        // Its own generator, seeded with the machine's number, repeats the same taps on each run
        // and takes no numbers from the game's own dice.
        std::mt19937 random(machine);
        int64_t owed = 0;
        for (int taps = 0; TestBonus::open(); ++taps) {
            ASSERT_LT(taps, 20'000) << "the game is stuck";
            const auto* ladder = dynamic_cast<gameFive*>(TestBonus::open());
            // Read again before each tap, because that tap may close the game and leave nothing to
            // ask. The ladder's win is just its last step, so its total up to that step is taken
            // instead.
            owed = ladder ? ladder->ladder().totalUpTo(ladder->ladder().step()) : TestBonus::open()->win();
            const engine::Vec2 place{random() % 1280, random() % 720};
            game.down(place);
            // The press may already have closed the game, and a back key would then reach the
            // machine behind it.
            if (TestBonus::open()) game.back();
            game.up(place);
        }
        game.expectPays(owed);
    }
}

TEST(MiniGame, ReportsItsWinToAnalytics) {
    TestBonus game(2);
    game.winBonus(3);
    game.tap("sack_0.png");
    const int64_t win = game.awaitWin();
    game.close();

    std::vector<std::string> reports;
    std::ifstream file(game.dataFolder() + "/analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        // The comma after the number is part of the search, so a win of 100 does not match a count
        // of 1000.
        if (line.find("\"count\":" + std::to_string(win) + ",") != std::string::npos) reports.push_back(line);
    }
    using testing::HasSubstr;
    EXPECT_THAT(reports,
                testing::ElementsAre(HasSubstr("总产出金币"), HasSubstr("小游戏2赢得金币"), HasSubstr("\"金币\"")));
}

TEST(MiniGame, LeavingForTheMapPlaysItOutAndPaysItOnceWhetherAnnouncedOrNot) {
    // At 0 seconds the player leaves before the mini-game is announced, and at 1 second after it.
    // Both must end with one payment.
    for (const double secondsBeforeLeaving : {0.0, 1.0}) {
        SCOPED_TRACE(secondsBeforeLeaving);
        TestBonus game(1, {.saved = {{"save_explevel", "5"}}});
        // A single prize with all the weight makes the win certain, so the exact sum can be
        // expected although no shell is tapped.
        game.replaceAsset(bonus::kSeashellTable, tableXml({{7, 100}}));
        game.spinTo({"B2345", "1B345", "12B45"});
        const int64_t before = game.savedGold();
        game.wait(secondsBeforeLeaving);
        game.back();
        game.tap("map.png");
        EXPECT_TRUE(game.waitUntil([&] { return game.find<menuScene>() != nullptr; }, 3));
        EXPECT_EQ(game.savedGold(), before + 7 * TestBonus::bet());
        game.close();

        std::ifstream file(game.dataFolder() + "/analytics.jsonl");
        const std::string reports{std::istreambuf_iterator<char>(file), {}};
        for (const char* report : {"bounds次数", "小游戏次数", "小游戏1赢得金币"}) {
            // A count of 1 catches both a report that is lost on leaving and one that is written
            // twice, once by the game and once by the way out.
            EXPECT_EQ(countOf(reports, report), 1) << report;
        }
    }
}

TEST(MiniGame, FreeSpinsWonWithItAreAnnouncedAndPlayedAfterIt) {
    TestBonus game(1, {.saved = {{"save_explevel", "5"}}});  // Far from the next level's reward.
    game.winBonus(3, 3);
    game.wait(10);
    // The free spins must wait: ten seconds with the mini-game still open bring no banner.
    EXPECT_EQ(game.find<stageAnimation>(), nullptr);
    game.tap("zhenzhu_1_3.png");
    const int64_t win = game.awaitWin();
    ASSERT_TRUE(game.waitUntil([] { return !TestBonus::open(); }));
    EXPECT_EQ(game.gained(), win);

    game.wait(1);
    EXPECT_TRUE(game.find<stageAnimation>() && game.shows("10")) << "no banner";
    EXPECT_EQ(game.reels().getAutoCount(), 10);
    // The landed windows must add no win of their own, since the final check expects the
    // mini-game's prize and nothing more.
    for (int spin = 0; spin < 10; ++spin) game.land(Window(3, "12345"));
    EXPECT_TRUE(game.waitUntil([] { return !TestBonus::reels().isFreeSpin(); }));
    game.expectPays(win);
}

TEST(MiniGame, WithoutAUsableTableItLogsClosesAndResumesTheMachine) {
    struct Case {
        int machine;
        std::string file;
        std::optional<std::string> text;
    };
    // Builds a table of equal levels whose first prize has the given weight. Four levels are one
    // too few, and a weight of 0 leaves nothing but blanks, which would deal new cards without
    // end.
    const auto levels = [](int count, int weight) {
        return tableXml(std::vector(count, std::vector{1, 2, 3, 4, 5, 0, weight, 0, 0, 0, 0}));
    };
    const Case cases[] = {
        {1, "xml/sgame7Cfg.xml", std::nullopt},
        {1, "xml/sgame7Cfg.xml", tableXml({{-5, 100}})},
        {4, "xml/sgame5Cfg.xml", levels(4, 20)},
        {4, "xml/sgame5Cfg.xml", levels(5, 0)},  // Blanks for ever.
        {6, "xml/gamethree.xml", "<table><row>"},
        {6, "xml/gamethree.xml", "<table/>"},
        {8, "xml/sgame6Cfg.xml", tableXml(std::vector(6, std::vector{5, 10}))},  // One prize more than roses.
        {10, "xml/sgame10Cfg.xml", std::nullopt},
        {10, "xml/sgame10Cfg.xml", tableXml(std::vector(7, std::vector{5, 10}))},  // A flower without a picture.
        {11, "xml/sgame11Cfg.xml", tableXml({{5, 50}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.text.value_or("missing"));
        TestBonus game(c.machine);
        // The table has to be replaced before the bonus is won, as the game reads it when it
        // opens. No text stands for a missing file.
        game.replaceAsset(c.file, c.text);
        game.winBonus(3);
        EXPECT_TRUE(game.readNotice("The bonus game could not be opened"));
        game.expectPays(0);
        // The message must come exactly once: a second one would mean that the machine tried to
        // open the game again.
        EXPECT_EQ(game.log.count(c.file + " is missing or unusable"), 1);
    }
}

TEST(MiniGame, WithoutItsCardsHigherOrLowerClosesAndResumesTheMachine) {
    TestBonus game(5);
    game.replaceAsset("res/cardgame.pvr.ccz", std::nullopt);
    game.winBonus(3);
    ASSERT_TRUE(game.waitUntil([] { return !TestBonus::sideGame(); })) << "the game does not close";
    EXPECT_TRUE(game.readNotice("The bonus game could not be opened"));
    game.expectPays(0);
    EXPECT_EQ(game.log.count("the card sheet is missing or unusable"), 1);
}

TEST(Card, ShowsOneFaceAtATimeAndKeepsAnOpenOne) {
    TestBonus game(1);
    auto* card = gameScene::getInstace()->addChild(
        cardSprite::create("bubble.png", "arrows.png", cardSprite::kHalfTurnIn, cardSprite::kHalfTurnAway, 1));
    const auto showingAfter = [&](double seconds) {
        game.wait(seconds);
        // Exactly one of the two faces may be visible at any moment checked, also in the middle of
        // a turn.
        EXPECT_NE(card->front().isVisible(), card->back().isVisible());
        return (card->front().isVisible() ? card->front() : card->back()).frameName();
    };

    // Closing a card that is already closed must do nothing. The new face is set while the back is
    // showing, so it is the one that comes up.
    card->closeCard();
    card->setNewCard("zhenzhu_1_1.png");
    card->openCard();
    EXPECT_EQ(showingAfter(0.4), "arrows.png");
    card->openCard();
    // The card is already opening, so neither the second call to open nor the new face may take
    // effect: after 1.1 seconds in all it shows the face set before.
    card->setNewCard("bubble.png");
    EXPECT_EQ(showingAfter(0.7), "zhenzhu_1_1.png");
    card->closeCard();
    EXPECT_EQ(showingAfter(0.4), "zhenzhu_1_1.png");
    EXPECT_EQ(showingAfter(0.2), "arrows.png");
}

}  // namespace
