#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "machine/gameScene.h"
#include "machine/machineLoader.h"
#include "shell/gameData.h"
#include "tests/map/MapGame.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int64_t kStartCredits = 50'000;

// The text after the first `tag` up to the next element.
void replaceValue(std::string& text, const std::string& tag, const std::string& value) {
    const size_t start = text.find(tag) + tag.size();
    text.replace(start, text.find('<', start) - start, value);
}

// The first record of the level table has lost its hourly bonus, which spoils the table.
std::string spoiledLevels() {
    std::string text = engine::files::read(ROAMWELL_ASSET_DIR "/xml/levelExp.xml").value();
    replaceValue(text, "<hourly>", "");
    return text;
}

}  // namespace

TEST(SpoiledTables, CloseTheMachineWithAReason) {
    const struct {
        const char* table;
        std::function<void(std::string&)> spoil;
        const char* reason;
    } cases[] = {
        {"xml/levelMes.xml", [](std::string& text) { replaceValue(text, "<plain>", "2147483647"); }, "plain symbols"},
        {"xml/levelIcon_1.xml", [](std::string& text) { replaceValue(text, "<to>", "2147483647"); },
         "a class of types"},
        // Machine 1 would otherwise take the layout of machine 2.
        {"xml/levelMes.xml", [](std::string& text) { replaceValue(text, "<reels>", ""); }, "0 reels"},
        {"xml/levelPeilv.xml", [](std::string& text) { text.resize(text.size() / 2); }, "has no <a3_1> for machine 1"},
        // Five of the top symbol would pay nothing.
        {"xml/levelPeilv.xml", [](std::string& text) { text.erase(text.find("<a5_12>"), 18); },
         "has no <a5_12> for machine 1"},
        {"xml/levelPeilv.xml", [](std::string& text) { replaceValue(text, "<a5_12>", ""); },
         "<a5_12> of <machine> has no text"},
        {"xml/levelPeilv.xml", [](std::string& text) { replaceValue(text, "<a5_12>", "two"); },
         "<a5_12> of <machine> is \"two\""},
        {"xml/levelPeilv.xml", [](std::string& text) { replaceValue(text, "<a3_1>", "99999999999"); },
         "<a3_1> of <machine> is \"99999999999\""},
        // Every spin that may win would draw from the losing table.
        {"xml/winLevel.xml", [](std::string& text) { text.replace(text.find("id=\"1\""), 6, "id=\"\""); },
         "xml/winLevel.xml has no win shares for machine 1"},
        // Without its levels a machine would level up on every spin.
        {"xml/levelExp.xml", [](std::string& text) { replaceValue(text, "<level id=\"37\"><need>", ""); },
         "level 0 needs no experience"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const BareEngine run;
        std::filesystem::copy(ROAMWELL_SOURCE_DIR "/Resources/xml", run.folder / "xml");
        std::string text = engine::files::read(c.table).value();
        c.spoil(text);
        run.folder.write(c.table, text);

        const LogCapture log;
        gameData::getInstance()->loadupLevelExp("xml/levelExp.xml");
        EXPECT_FALSE(loadMachineTables(1).has_value());
        EXPECT_EQ(log.count(c.reason), 1) << c.table;
    }
}

TEST(SpoiledTables, SendThePlayerBackFromAMachineWithAReasonOnScreen) {
    MapGame game({.launch = false});
    game.replaceAsset("xml/levelIcon_1.xml", "<tables><table>");
    game.launch();
    game.arrive();
    game.tap(game.world(1));
    ASSERT_TRUE(game.waitUntil([&] { return game.find<menuScene>() && !engine::stage().isChangingScene(); }));
    EXPECT_EQ(game.find<gameScene>(), nullptr);
    EXPECT_TRUE(game.readNotice("This machine could not be opened"));

    EXPECT_FALSE(game.readNotice("could not be opened"));
    game.tap(game.world(1));
    game.wait(2);
    EXPECT_TRUE(game.readNotice("This machine could not be opened")) << "said on every try";
}

// Without its level table the game knows no amount, so the bonus waits for a launch that can pay it.
TEST(SpoiledTables, KeepTheFreeBonusDueUntilItCanBePaid) {
    MapGame game({.launch = false});
    const std::string levels = engine::files::read(ROAMWELL_ASSET_DIR "/xml/levelExp.xml").value();
    game.replaceAsset("xml/levelExp.xml", spoiledLevels());
    game.launch();
    game.arrive();
    const std::string start = game.get("svae_need_time");
    game.tap("menugoldbg.png");
    EXPECT_FALSE(game.shows("00:59:59")) << "the next hour has begun";
    EXPECT_TRUE(game.restsAt(kStartCredits));
    EXPECT_EQ(game.get("svae_need_time"), start);
    EXPECT_TRUE(game.readNotice("The free bonus cannot be paid"));

    game.close();
    game.replaceAsset("xml/levelExp.xml", levels);
    game.launch();
    game.arrive();
    game.tap("menugoldbg.png");
    EXPECT_TRUE(game.shows("00:59:59"));
    EXPECT_TRUE(game.restsAt(kStartCredits + gameData::getInstance()->getLevelTimeGold(0)));
}
