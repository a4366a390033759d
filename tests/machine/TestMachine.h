#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/machineLoader.h"
#include "machine/nodeSprite.h"
#include "shell/levelData.h"
#include "tests/support/TestGame.h"

// What the reels show, top row first: 1 to 9 are plain types, W wild, S scatter, B bonus and X experience.
using Window = std::vector<std::string>;

// The game, standing at a machine.
class TestMachine : public TestGame {
public:
    explicit TestMachine(const TestGameOptions& options = {}, int machine = 1) : TestGame(options) {
        openMachine(machine);
        tables = loadMachineTables(machine).value();
        m_spinButton = centerOf(findFrame("spinBtn_d.png"));
    }

    static gameLayer& reels() { return *gameLayer::getInstace(); }
    static bool isSpinning() { return reels().isCanAddSlow(); }
    static int bet() { return levelData::getInstace()->getPeiGold(); }
    static engine::Node* sideGame() { return gameScene::getInstace()->childByTag(gameScene::kTagSideGame); }
    bool offersGamble() const { return findFrame("cardwin2x.png") != nullptr; }

    engine::Vec2 spinButton() const { return m_spinButton; }
    void tapSpin() { tap(m_spinButton); }

    // Until the spin under way has been paid.
    double secondsToResult() {
        int count = 0;
        for (; isSpinning() && count < kLongestSpinFrames; ++count) frames(1);
        return count / 60.0;
    }

    // Lets the spin under way, or the next to start by itself, stop on these symbols and be paid.
    void land(const Window& window) {
        ASSERT_TRUE(waitUntil(isSpinning)) << "no spin started";
        const auto lastReelBounces = [this] {
            return std::ranges::any_of(findAll<nodeSprite>(), [this](const nodeSprite* symbol) {
                return symbol->getLine() == tables.shape.reels - 1 && symbol->hasActions();
            });
        };
        ASSERT_TRUE(waitUntil(lastReelBounces));
        for (nodeSprite* symbol : findAll<nodeSprite>()) {
            const int row = tables.shape.rows - 1 - symbol->getIndex();
            // The cell above the window must count for nothing.
            paint(*symbol, row < 0 ? 'S' : window.at(row).at(symbol->getLine()));
        }
        secondsToResult();
    }

    void spinTo(const Window& window) {
        tapSpin();
        ASSERT_TRUE(isSpinning()) << "the spin was refused";
        land(window);
    }

    // Holds the first reel to one symbol and the others to plain ones while they turn.
    void turnWithFirstReelOf(char code, double seconds) {
        for (int frame = 0; frame < seconds * 60 && isSpinning(); ++frame) {
            for (nodeSprite* symbol : findAll<nodeSprite>()) {
                paint(*symbol, symbol->getLine() == 0 ? code : static_cast<char>('1' + symbol->getLine()));
            }
            frames(1);
        }
    }

    // Taps about in the mini-game. False when it does not end.
    [[nodiscard]] bool playSideGame() {
        for (int taps = 0; sideGame() && taps < kMostTaps; ++taps) {
            std::vector<engine::Node*> targets;
            sideGame()->forEachInDrawOrder([&targets](engine::Node& node) { targets.push_back(&node); });
            tap(targets[m_dice() % targets.size()]);
        }
        return sideGame() == nullptr;
    }

    rules::MachineTables tables;

private:
    static constexpr int kLongestSpinFrames = 600;
    static constexpr int kMostTaps = 10'000;

    void paint(nodeSprite& symbol, char code) const {
        const size_t special = std::string_view("WSBX").find(code);
        const int type =
            special == std::string_view::npos ? code - '0' : tables.shape.wild() + static_cast<int>(special);
        symbol.setType(type);
        symbol.setWild(code == 'W');
        symbol.setImage(rules::symbolFrame(tables.shape, {type}));
    }

    engine::Vec2 m_spinButton;
    std::mt19937 m_dice;
};
