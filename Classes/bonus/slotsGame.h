#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "bonus/pieces/digitColumns.h"
#include "engine/scene/Layer.h"
#include "shell/levelData.h"

namespace engine {
class BitmapLabel;
class Button;
class Sprite;
}  // namespace engine

// The digit bonus scene: four games that are unlocked with gems. A pull of the lever plays the highest one unlocked,
// which rolls its six to nine digits, pays the number they spell and is locked again. Games count from 0.
class slotsGame : public engine::Layer, public digitColumns {
public:
    static constexpr int kGames = levelData::kDigitGameCount;
    // The unlock buttons have the tags 0 to 3, from the left, where the dearest game is.
    enum Tag { kTagBack = 4, kTagCancel = 5, kTagConfirm = 6, kTagNoticeOk = 7, kTagLever = 7 };

    slotsGame();
    ~slotsGame() override;
    static engine::Scene* createScene();
    static slotsGame* create();
    // The one built last; null once it has gone.
    static slotsGame* getInstace() { return s_instance; }

    bool init() override;
    void update(float seconds) override;

private:
    enum ZOrder { kZMachine = 1, kZLever = 5, kZCelebration = 5, kZGuide = 6, kZShop = 6, kZDialog = 20 };
    static constexpr engine::Vec2 kLeverRest{995, 500};
    static constexpr float kLeverPulledY = 392;

    // The plaques under the panel run from the left, so the dearest game has the first.
    static constexpr int segmentOf(int game) { return kGames - 1 - game; }

    // --- The screen
    digitTile* createTile(int column) const override;
    void buildCabinet();
    engine::BitmapLabel* addCounter(const char* icon, float y);
    void buildLights();
    void buildSegment(int game);
    void buildBackButton();
    void buildDigitWindow();
    void buildGuide();
    void updateGold();
    void setGold(int64_t amount);
    void updateGems();
    void updateView();

    // --- Unlocking
    static bool isUnlocked(int game);
    void getTimeVec();
    void getrunNum();
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void payDialog();
    void buttonOkCancel(engine::Node* sender);
    void unlockSelected();
    void pointDialog();
    static void gameOver();

    // --- A spin
    bool grabLever(engine::Vec2 touch);
    void dragLever(engine::Vec2 touch);
    void leverPulled();
    [[nodiscard]] std::optional<int64_t> getGold() const;
    void initStart();
    void startRanom();
    void stopRandom();
    void stopOne();
    void restartRun();
    void celebrate();
    void setTouchOn();

    static inline slotsGame* s_instance = nullptr;

    engine::Sprite* m_machine = nullptr;
    engine::Sprite* m_lever = nullptr;
    engine::BitmapLabel* m_goldLabel = nullptr;
    engine::BitmapLabel* m_gemsLabel = nullptr;
    engine::Layer* m_guideLayer = nullptr;
    engine::Size m_winSize;
    // By segment.
    std::array<engine::Sprite*, kGames> m_lampSprites{};
    std::array<engine::Button*, kGames> m_unlockBtns{};
    std::array<engine::BitmapLabel*, kGames> m_stateLabels{};
    std::array<engine::BitmapLabel*, kGames> m_costLabels{};
    std::array<int, kGames> m_gemCost{};

    int m_unlockNum = 0;
    int m_curIdx = 0;  // The highest game unlocked.
    int m_runNum = 0;  // Its digits; 0 when none is.
    int m_selectIdx = -1;
    int m_payGems = 0;
    int64_t m_earnGold = 0;
    int64_t m_showGold = 0;
    bool m_isRunning = false;
    bool m_isPulling = false;
};
