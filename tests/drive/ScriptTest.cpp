/*
 * Runs scripts inside the test process, with string streams for commands and output, and lets the
 * Monkey loose on a game. The script tests compare what was printed; the Monkey test looks for a
 * move that would quit.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "tests/support/TestGame.h"
#include "tools/harness/Script.h"

namespace {

TEST(Script, AMissingAssetFailsARunWhoseCommandsAllWorked) {
    namespace fs = std::filesystem;
    const LogCapture quiet;
    const TempFolder assets;
    // Links to all asset entries but fxfile give a game that starts yet lacks some files.
    for (const fs::path& entry : fs::directory_iterator(ROAMWELL_ASSET_DIR)) {
        if (entry.filename() != "fxfile") fs::create_symlink(entry, assets / entry.filename());
    }

    std::istringstream lines("launch\nwait 0.1\nget save_gems");
    std::ostringstream output;
    Script script({.assetFolder = assets.path()}, output);
    EXPECT_THAT([&] { script.run(lines); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("assets: fxfile/")));
    EXPECT_EQ(output.str(), "save_gems=5\n");
}

TEST(Script, AwayLetsTheClockRunWhileTheGameIsInTheBackground) {
    std::istringstream lines("launch\nopen map\ntap menugoldbg.png\ntexts\naway 600\nwait 1\ntexts");
    std::ostringstream output;
    Script({}, output).run(lines);
    // 600 seconds away and one of waiting take 10:01 from 00:59:59, which leaves 00:49:58.
    EXPECT_THAT(output.str(), testing::AllOf(testing::HasSubstr("\n00:59:59\n"), testing::HasSubstr("\n00:49:58\n")));
}

TEST(Monkey, NeverConfirmsTheExitDialog) {
    TestGame game;
    game.openMap();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // Brings the dialog up again for each seed, as the last move may have closed it.
        game.back();
        ASSERT_TRUE(game.shows("Dou you want out of game ?"));
        Monkey(game, seed).play(0.01);  // One move.
        ASSERT_FALSE(game.hasQuit()) << seed;
    }
}

}  // namespace
