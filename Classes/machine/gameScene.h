#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class BitmapLabel;
class Button;
class ProgressBar;
class Sprite;
}  // namespace engine

class gameLayer;
class moveSprite;
class spurtCoinLayer;

// The screen of the machine that levelData::getGameLevel() names: the reels, the controls and counters round them, and
// every overlay that opens above them.
class gameScene : public engine::Layer {
public:
    enum Tag {
        kTagSpin = 0,
        kTagBetDown = 1,
        kTagBetUp = 2,
        kTagOptions = 3,
        kTagGamble = 4,
        kTagOffer = 6,
        kTagOfferTime = 7,
        kTagShop = 100,
        kTagSideGame = 101,  // A mini-game or the card gamble.
        kTagFreeSpinTotal = 102,
    };

    // Null when the machine's tables or pictures are unusable.
    static engine::Scene* createScene();
    static gameScene* create();
    // Null when no machine exists.
    static gameScene* getInstace() { return s_instance; }

    ~gameScene() override;
    bool init() override;
    void update(float seconds) override;

    // --- For overlays

    void pauseGame();
    // An overlay calls this as it closes, before or after removing itself. The reels go on as soon as none of the
    // overlays that paused them is left, so a call too many does no harm.
    void resumGame();
    // Pays: adds to the saved credits and the last win, and leaves both for the labels to count up. May be negative.
    void setAddGold(int64_t amount);
    // The second half of that, for credits that the caller has saved already.
    void showSavedWin(int64_t amount);
    // Changes the credits on show only; the saved ones are the caller's business.
    void setGold(int64_t delta);
    // Cancels the last win, and with it the offer to gamble it.
    void resetAddGold();
    // Pays what the spin under way, a mini-game won and the free spins left would bring, then opens the map.
    void leaveToMap();

    // --- Overlays

    void showSpecilly(const char* name, float seconds, engine::Vec2 position = {}, const char* text = nullptr);
    void showFreeSpinTotal(int64_t amount);
    bool isShowingFreeSpinTotal() const { return childByTag(kTagFreeSpinTotal) != nullptr; }
    void startSmallGame(int machine, int bonusCount, int stake);
    // Pays what a sensible player would take from the mini-game, without showing it.
    void playSmallGameOut(int machine, int bonusCount, int stake);
    void startCardGames(int64_t stake);
    // The type is a buyLayer::buyShopType.
    void showBuyLayer(int type);
    void showOption();

    // --- Controls

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    // Holding SPIN turns auto-spin on.
    void setAutoRun(float seconds);
    void stopAutoRun();
    // Moves along the level's bets, wrapping at both ends. Refused during a spin and during free spins.
    bool setLevelGoldIndex(int step);
    void setPeilvGold(int bet);
    void showAddSlowBg(int bet);
    void showCardGameBut(bool on);
    void setShowMessage(const std::string& text);
    void menuCloseCallback(engine::Object* sender);

    // --- Counters and effects

    void updateGold();
    void updateAddGold();
    // Brings the credits label up to date at once and clears the last win.
    void stopUpdateGold();
    void showAddGold(int64_t amount);
    void showGoldSpecilly();
    void showShake(float seconds);
    static void runScale(engine::Node* node);

    // --- Experience

    void setExp(float gained);
    bool isLevelUp() const;
    void setLevelUp();
    void showLevelUp(int level, int topBet, int reward);
    // Stars that fly to the experience bar: from SPIN, or from a point of this layer.
    void startMoveNode();
    void startMoveNodeExp(engine::Vec2 from, bool arcUp);
    void moveExpNode(int count, engine::Vec2 from, bool arcUp);

    // --- The special offer

    void checkForSpecialSale();
    void createSpecialBtn();
    void runSpecialTime(float seconds);
    void callBackhalfbuy(const std::string& text);

protected:
    void onExit() override;

private:
    enum ZOrder { kZControls = 3, kZCelebration = 4, kZPopup = 5, kZOffer = 6, kZFreeSpinTotal = 10 };

    void buildBackdrop(int machine);
    void buildExperienceCorner();
    void buildBottomBar();
    void buildBetBanner();
    engine::Button* addControl(engine::Node& parent, const std::string& frame, Tag tag);
    void createExpMoveNode();
    void showLevel();

    void openOverPausedReels(engine::Node* overlay, ZOrder z);
    void openSideGame(engine::Node* game);
    void resumeWhenUncovered();

    void buttonReleased(int tag);
    void spinTouched();
    void spinReleased();
    void clearHold();
    void switchAutoSpin(bool on);
    void changeBet(int step);
    void applyBet(int index, int bet);
    void updateBetBanner(float seconds);
    void finishCounting();

    void openSpecialSale();
    void removeSpecialBtn();

    static inline gameScene* s_instance = nullptr;

    gameLayer* m_gameLayer = nullptr;
    spurtCoinLayer* m_coinLayer = nullptr;
    engine::Sprite* m_expBarBg = nullptr;
    engine::ProgressBar* m_expBar = nullptr;
    engine::Sprite* m_uiBar = nullptr;
    engine::Sprite* m_betBanner = nullptr;
    engine::Button* m_spinBut = nullptr;
    engine::Button* m_optionBut = nullptr;
    engine::Button* m_cardGameBut = nullptr;
    engine::Button* m_specialBut = nullptr;
    engine::BitmapLabel* m_creditsLabel = nullptr;
    engine::BitmapLabel* m_betLabel = nullptr;
    engine::BitmapLabel* m_winLabel = nullptr;
    engine::BitmapLabel* m_betBannerLabel = nullptr;
    engine::BitmapLabel* m_expLevelLabel = nullptr;
    engine::BitmapLabel* m_messageLabel = nullptr;
    engine::BitmapLabel* m_specialTimeLabel = nullptr;
    std::vector<moveSprite*> m_idleStars;  // The others are in flight.

    std::vector<engine::Ptr<engine::Node>> m_pausingOverlays;
    bool m_resumeAsked = false;

    float m_holdTime = 0;
    bool m_spinHeld = false;
    bool m_autoCancelled = false;  // This touch on SPIN has turned auto-spin off, and must not turn it on again.
    float m_betBannerTime = 0;     // Tenths of a second.
    int m_betIndex = 0;
    int m_lineCount = 0;
    int64_t m_shownGold = 0;
    int m_specialTime = 0;
    bool m_specialRunning = false;
};
