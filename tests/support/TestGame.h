#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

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
    int64_t savedGold() const { return getNumber("save_gold"); }
    int64_t savedGems() const { return getNumber("save_gems"); }

private:
    bool m_mayMissAssets = false;
};
