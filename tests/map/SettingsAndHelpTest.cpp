/*
 * Plays the settings and help screens in a whole game driven by MapGame: pictures are pressed by
 * file name, and the outcome is read from the audio engine, the saved values, the drawn labels and
 * the log. The help tests go through openHelp, which enters a machine and backs out to its menu
 * first, and they compare the labels with the tables in gameData.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/nodes/Label.h"
#include "engine/system/Audio.h"
#include "map/mesLayer.h"
#include "shell/gameData.h"
#include "tests/map/MapGame.h"

namespace {

void openHelp(MapGame& game, int machine) {
    game.openMachine(machine);
    game.back();
    game.wait(2);
    game.press("info.png");
}

std::vector<std::string> helpTexts(const MapGame& game) {
    std::vector<std::string> texts;
    // The order of the result matters: the pay table test takes the label that follows an icon's
    // name as the pays of that icon.
    game.find<mesLayer>()->forEachInDrawOrder([&texts](engine::Node& node) {
        if (const auto* label = dynamic_cast<engine::Label*>(&node)) texts.push_back(label->text());
    });
    return texts;
}

TEST(Settings, EachSwitchIsSavedAsItFlips) {
    MapGame game;
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    game.press("menuseet.png");
    game.tap("onbut.png");  // The music's, which is drawn last.
    EXPECT_FALSE(engine::audio().isMusicPlaying());

    game.comeBack();
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    game.press("menuseet.png");
    // The music came back switched off, so the one switch still showing on is the sound's, and
    // this tap turns it off. Both then show off, and the next tap takes the last drawn, the
    // music's. That leaves 1 saved for the music and 0 for the sound.
    game.tap("onbut.png");
    game.tap("offbut.png");
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    EXPECT_EQ(game.get("save_musicon"), "1");
    EXPECT_EQ(game.get("save_soundon"), "0");
}

TEST(Help, EveryMachineShowsItsOwnPayTable) {
    MapGame game;
    const gameData* tables = gameData::getInstance();
    for (int machine = 1; machine <= kMachineCount; ++machine) {
        SCOPED_TRACE(machine);
        openHelp(game, machine);
        const std::vector<std::string> texts = helpTexts(game);
        EXPECT_TRUE(game.shows(fmt::format("    There are {} paylines to make a win!", tables->getLineCount(machine))));
        for (int type = 1; type <= tables->getIconCount(machine); ++type) {
            const auto name = std::ranges::find_if(
                texts, [&](const std::string& text) { return text.starts_with(tables->getIconName(type) + "\n"); });
            ASSERT_NE(name, texts.end()) << type;
            EXPECT_THAT(*name, testing::EndsWith("\n3X"));
            EXPECT_THAT(*std::next(name), testing::EndsWith(fmt::format("\n{}", tables->getPeiLvData(3, type))));
            // Names with counts and pays are two labels side by side, so a differing number of
            // lines would set a pay next to the wrong count.
            EXPECT_EQ(std::ranges::count(*name, '\n'), std::ranges::count(*std::next(name), '\n'));
        }
    }
}

TEST(Help, ATapOnTheContactLineWritesToSupportButScrollingDoesNot) {
    MapGame game;
    openHelp(game, 7);
    for (int swipe = 0; swipe < 10; ++swipe) game.drag({640, 150}, {640, 550}, 4);
    game.wait(3);
    const auto labels = game.findAll<engine::Label>();
    const auto contact =
        std::ranges::find_if(labels, [](const auto* label) { return label->text().ends_with("contact us!"); });
    ASSERT_NE(contact, labels.end());
    const engine::Vec2 line = game.centerOf(*contact);

    // The drag starts on the contact line itself and moves 30 units, so the press lands on the
    // line but must end as scrolling.
    game.drag(line, line - engine::Vec2{0, 30}, 60);
    game.wait(1);
    EXPECT_EQ(game.log.count("mail"), 0);
    game.tap(*contact);
    game.wait(1);
    EXPECT_EQ(game.log.count("mail"), 1);
}

}  // namespace
