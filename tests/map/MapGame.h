#pragma once

#include "map/buttonSprite.h"
#include "map/menuScene.h"
#include "shell/counters.h"
#include "shell/levelData.h"
#include "tests/support/TestGame.h"

// A player who has just arrived on the map.
class MapGame : public TestGame {
public:
    explicit MapGame(const TestGameOptions& options = {}) : TestGame(options) {
        if (options.launch) arrive();
    }

    // From the loading scene, and past the shop's poster if this launch shows it.
    void arrive() {
        ASSERT_TRUE(waitUntil([this] { return find<menuScene>() != nullptr; }));
        frames(2);
        closePosterIfShown();
    }

    void comeBack(double awaySeconds = 0) {
        restart(awaySeconds);
        arrive();
    }

    // Taps, and lets what that opens spring in.
    void press(const std::string& frame) {
        tap(frame);
        wait(2);
    }
    void closePopup() { tap("btn_close.png"); }

    buttonSprite* world(int number) const { return findAll<buttonSprite>().at(number - 1); }

    // Whether the credits come to rest at this amount, on the label and in the save.
    testing::AssertionResult restsAt(int64_t credits) {
        wait(10);
        if (savedGold() != credits) return testing::AssertionFailure() << "saved: " << savedGold();
        if (!shows(amountText(credits))) return testing::AssertionFailure() << testing::PrintToString(texts());
        return testing::AssertionSuccess();
    }
};
