#pragma once

#include <filesystem>
#include <optional>

#include "bonus/miniGame.h"
#include "engine/system/Files.h"
#include "shell/counters.h"
#include "shell/stageAnimation.h"
#include "tests/machine/TestMachine.h"

// A mini-game, won on its machine's reels and played by taps.
//   TestBonus game(2);
//   game.winBonus(4);
//   game.tap("sack_1.png");
//   game.expectPays(game.awaitWin());
class TestBonus : public TestMachine {
public:
    explicit TestBonus(int machine, const TestGameOptions& options = {}) : TestMachine(options, machine) {}

    // Null while none is open.
    static miniGame* open() { return dynamic_cast<miniGame*>(sideGame()); }
    // Credits saved since the game opened.
    int64_t gained() const { return savedGold() - m_goldAtOpening; }

    // Spins to a window with these symbols and no paying line, and waits for the game to open.
    void winBonus(int bonusSymbols, int scatters = 0) {
        spinTo(featureWindow(bonusSymbols, scatters));
        m_goldAtOpening = savedGold();
        ASSERT_TRUE(waitUntil(open, 10)) << "no mini-game opened";
    }

    // Waits for the player's turn. False when the game reaches its win display instead.
    bool awaitTurn() {
        EXPECT_TRUE(waitUntil([] { return isOver() || open()->isEnabled(); })) << "the game is stuck";
        return !isOver() && open()->isEnabled();
    }

    // Waits for the win display and returns its amount.
    int64_t awaitWin() {
        EXPECT_TRUE(waitUntil(isOver)) << "the game does not end";
        wait(0.5);  // The amount fades in.
        const int64_t win = open() ? open()->win() : -1;
        EXPECT_TRUE(find<stageAnimation>() && shows(amountText(win))) << "no display of " << win;
        return win;
    }

    // The game closes having paid this much in all, pays nothing later, and the reels spin again.
    void expectPays(int64_t amount) {
        ASSERT_TRUE(waitUntil([] { return !sideGame(); })) << "the game does not close";
        wait(stageAnimation::kWinDisplaySeconds + 1);
        EXPECT_EQ(gained(), amount);
        tapSpin();
        EXPECT_TRUE(isSpinning()) << "the reels stay locked";
    }

    // From now on the game reads this text as that asset, or finds no such file.
    void replaceAsset(const std::string& file, const std::optional<std::string>& text) {
        namespace fs = std::filesystem;
        if (fs::is_empty(m_assets.path())) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ROAMWELL_ASSET_DIR)) {
                const fs::path twin = m_assets / entry.path().lexically_relative(ROAMWELL_ASSET_DIR);
                fs::create_directories(twin.parent_path());
                if (!entry.is_directory()) fs::create_symlink(entry, twin);
            }
            engine::files::setFolders(m_assets.path(), engine::files::writableFolder());
        }
        fs::remove(m_assets / file);
        if (text) m_assets.write(file, *text);
        if (!text) allowMissingAssets();
    }

private:
    static bool isOver() { return !open() || !open()->isVisible(); }

    Window featureWindow(int bonusSymbols, int scatters) const {
        const int reelCount = tables.shape.reels;
        Window window(tables.shape.rows, std::string("12345", reelCount));
        for (int i = 0; i < bonusSymbols + scatters; ++i) {
            window.at(i / reelCount).at(i % reelCount) = i < bonusSymbols ? 'B' : 'S';
        }
        return window;
    }

    TempFolder m_assets;
    int64_t m_goldAtOpening = 0;
};

// For TEST_P: every number of bonus symbols that pays differently, and one beyond.
class WithBonusSymbols : public testing::TestWithParam<int> {
public:
    static auto counts() { return testing::Values(3, 4, 5, 6); }
    // What most games multiply the bet by.
    static int stakeFactor() { return std::min(GetParam(), 5) - 2; }
    // 1, 2, 4 and 4.
    static int doubledFactor() { return 1 << (stakeFactor() - 1); }
};
