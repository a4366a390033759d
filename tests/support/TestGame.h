#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "tests/support/LogCapture.h"
#include "tools/harness/Harness.h"

struct TestGameOptions {
    std::map<std::string, std::string> saved{};  // Player values, such as {"save_gold", "1000"}.
    uint32_t seed = 1;
    engine::Size windowSize{1280, 720};
    bool launch = true;
    std::string dataFolder{};  // Empty: a fresh one.
};

namespace detail {
// A base, so that it listens before the game starts and until it is gone.
struct TestGameLog {
    LogCapture log;
};
}  // namespace detail

// The whole game on a fresh save; link the library `harness`.
//   TestGame game({.saved = {{"save_gold", "1000"}}, .seed = 7});
//   game.openMachine(1);
// A missing asset fails the test, and a failed test prints the game's log.
class TestGame : public detail::TestGameLog, public Harness {
public:
    explicit TestGame(const TestGameOptions& options = {})
        : Harness({.dataFolder = options.dataFolder, .windowSize = options.windowSize, .seed = options.seed}) {
        for (const auto& [key, text] : options.saved) set(key, text);
        if (options.launch) launch();
    }

    ~TestGame() override {
        for (const std::string& name : missingAssets()) {
            if (!m_mayMissAssets) ADD_FAILURE() << "missing or unusable asset: " << name;
        }
        if (!testing::Test::HasFailure()) return;
        for (const std::string& line : log.lines()) std::cerr << "log: " << line << '\n';
    }

    void allowMissingAssets() { m_mayMissAssets = true; }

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

    // Whether a notice tells the player this, among other words. Reading it closes it, as the back key does.
    testing::AssertionResult readNotice(const std::string& words) {
        const std::vector<std::string> shown = texts();
        if (std::ranges::none_of(shown, [&](const std::string& text) { return text.find(words) != text.npos; })) {
            return testing::AssertionFailure() << "no \"" << words << "\" in " << testing::PrintToString(shown);
        }
        back();
        return testing::AssertionSuccess();
    }

    int64_t savedGold() const { return getNumber("save_gold"); }
    int64_t savedGems() const { return getNumber("save_gems"); }

private:
    TempFolder m_assets;
    bool m_mayMissAssets = false;
};
