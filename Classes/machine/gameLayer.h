#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "machine/rules/reelMotion.h"
#include "machine/rules/symbolDraw.h"

namespace engine {
class Skeleton;
}

class nodeSprite;

// The reels of the machine screen. They play by machine/rules; this class shows the result and keeps the time.
//
// A spin: startMove, the reels stop one by one, stopMoveReset pays, showSpecilly steps through the celebrations,
// showNodeLine through the paying lines, and playOn starts the next free spin or auto-spin.
class gameLayer : public engine::Layer {
public:
    struct initTile {
        engine::Vec2 position;
        engine::Size size;
        int reel = 0;
    };
    // One paying line.
    struct winMes {
        std::string name;
        int count = 0;
        int64_t win = 0;
    };

    // Null when a picture of the machine is missing.
    static gameLayer* createMe(rules::MachineTables machineTables) { return create(std::move(machineTables)); }
    static gameLayer* create(rules::MachineTables machineTables);
    static gameLayer* getInstace() { return s_instance; }

    ~gameLayer() override;
    void update(float seconds) override;

    // Holds the symbols and every timer, wherever the spin stands.
    void paused();
    void resum();

    // --- Spinning

    // True when a spin started. During a spin it asks for a quick stop instead.
    bool startMove();
    void startAutoMove(float seconds);
    void buttonPressed(engine::Node& sender);
    bool getAuto() const { return autoSpin; }
    void setAuto(bool on) { autoSpin = on; }
    // A spin is under way.
    bool isCanAddSlow() const { return spinning; }
    // Celebrations are being shown.
    bool onSpecilly() const { return frozen; }
    // A feature is one symbol away and the last reels take their time.
    bool onAddSpeed() const { return anticipation; }
    // Finishes and pays the spin under way, a mini-game won and all free spins at once, without show. The mini-game is
    // played as a sensible player would.
    void playOut();

    // Moves the symbol for one frame. True when it had already left the window, and is due for spriteVectorRemove.
    bool isRemove(nodeSprite* symbol) const;
    void spriteVectorRemove(nodeSprite* symbol);
    nodeSprite* getLineLast(int reel) const { return reelSymbols[reel].back(); }
    const rules::MachineShape& shape() const { return tables.shape; }
    // The types on the visible rows.
    rules::Grid grid() const;

    // --- Free spins

    bool isFreeSpin() const { return freeSpin; }
    void setFreeSpin(bool on);
    // The free spins left. The setter adds; a positive number is an award.
    int getAutoCount() const { return freeSpinsLeft; }
    void setAutoCount(int spins);
    void startFreeSpin(float seconds);

    // --- Bet and experience

    void updateExpIcon(int newBet);
    void setPeilvGold(int newBet);
    int getAddNeedExp() const { return static_cast<int>(pendingExp); }

private:
    enum ZOrder { kZBoard = 1, kZWindow = 3, kZSymbol = 4, kZEffect = 5, kZStroke = 6 };
    // The movements of the machine's effect animation.
    enum Effect { kScatterEffect = 1, kWildEffect = 2, kBonusEffect = 3 };
    // What a spin may have to present, in the order it is shown.
    enum Show { kFiveOfKind, kMegaWin, kBigWin, kLevelUp, kBonusGame, kFreeSpins, kShowSteps = 8 };

    static int bet();
    void playSound(const std::string& name) const;
    std::vector<nodeSprite*> symbolsInView(int type) const;
    engine::Vec2 restingPlace(const nodeSprite& symbol) const;

    // Set-up
    bool setUp(rules::MachineTables machineTables);
    bool hasAllPictures() const;
    void buildWindow();
    void createLineRow(int reels, int rows);
    void createRunSprite(const initTile& cell);
    void createAniKuang();
    void startPlayGameTime(float seconds);

    // The start of a spin, and the draw
    void requestQuickStop();
    void refuseForLackOfCredits();
    void beginSpin();
    void setGold(int delta);
    void setRanPeiLv();
    void resetRunTile(engine::Vec2 position, int reel);

    // Stopping
    void stopMove();
    void stopMove1() { stopReel(0); }
    void stopMove2(float /*seconds*/) { stopReel(1); }
    void stopMove3(float /*seconds*/) { stopReel(2); }
    void stopMove4(float /*seconds*/) { stopReel(3); }
    void stopMove5(float /*seconds*/) { stopReel(4); }
    static auto stopTimerOf(int reel) -> void (gameLayer::*)(float);
    void stopReel(int reel);
    void stopMoveLine(int reel);
    void delayStopMove(float seconds);
    void guardAgainstWin();
    void chickBounsFree(int type, int row);
    void finishSpinAtOnce();

    // The result
    void stopMoveReset(float seconds);
    void resetReelState();
    bool chickExpIcon();
    int chickPlayGame();
    int chickAutomaticRun();
    int countFeatureSymbols(int type, Effect effect);
    bool chickHasLine();
    bool chickDiffentLine(int length, int lineIndex);
    int getLinePeiLv(int length, int type) const { return tables.multiplier(length, type); }
    void settleWin();
    void settleLoss();
    void addGold(int64_t amount);
    void setUseCardGame(bool on);
    void setStopRunExp(float seconds);
    void playOn();

    // Celebrations
    void queuePresentations();
    void showSpecilly(float seconds);
    void present(Show show);
    void presentFreeSpins();
    void endPresentations();
    void showHeldBack();
    bool isBonusGameDue() const;
    void startSmallGame(float seconds);
    void playSmallGameOut();

    // The line display
    void setLineNode(const std::vector<nodeSprite*>& symbols, int lineNumber);
    int getColorIndex();
    void closeNodeLine(float seconds);
    void showNodeLine(float seconds);
    void hideLines();
    void highlight(nodeSprite& symbol);
    void showStackedWilds();
    static void lineAction(engine::Node* stroke);
    void playSameAni(nodeSprite* symbol, int effect);
    void playLotWilds(engine::Vec2 position);
    engine::Skeleton* addEffect(engine::Vec2 position, int effect);
    void clearLineVector();

    // The experience count-up
    void seAddtNeedExp(int amount);
    void setAddNeed(float seconds);
    void runNeedExp(float seconds);
    void setExp(float amount);
    void endExpCount();

    static inline gameLayer* s_instance = nullptr;

    rules::MachineTables tables;
    rules::Tuning tuning;
    int playSeconds = 0;
    int playTimeBonus = 0;
    rules::SpinOutcome outcome;
    std::array<rules::WildStack, kMaxReels> stacks{};

    engine::Node* clip = nullptr;
    engine::Size windowSize;
    // Bottom to top. The last of each reel lies above the window.
    std::array<std::vector<initTile>, kMaxReels> cells;
    std::array<std::vector<nodeSprite*>, kMaxReels> reelSymbols;
    std::vector<nodeSprite*> running;  // Every symbol.
    nodeSprite* spare = nullptr;       // On its way from the bottom to the top.

    bool spinning = false;
    bool autoSpin = false;
    bool playingOut = false;
    bool timing = false;  // The first reel's stop is being timed.
    float moveTimer = 0;
    float frameDelta = 0;
    float reelSpeed = rules::kReelSpeed;
    std::bitset<kMaxReels> reelStopped;
    bool stopRequested = false;
    bool quickStop = false;
    bool anticipation = false;
    int scatterSeen = 0;
    int bonusSeen = 0;

    std::vector<winMes> winList;
    int paidLines = 0;  // Also the number of the next line that pays.
    int64_t lineTotal = 0;
    bool fiveOfKind = false;
    int bonusCount = 0;  // Stays until the mini-game opens.

    bool freeSpin = false;
    int freeSpinsLeft = 0;
    int lastAward = 0;
    bool winInFree = false;

    std::bitset<kShowSteps> showFlags;
    int showStep = 0;
    bool frozen = false;
    bool cardHeld = false;  // These two wait for the end of the bonus game.
    bool bannerHeld = false;

    std::vector<engine::Node*> lineSprites;  // Tagged with their line's number.
    std::vector<nodeSprite*> highlighted;
    std::vector<engine::Node*> effects;
    std::vector<engine::Node*> framePool;  // One for each reel.
    int shownLine = 0;
    int colorIndex = 0;
    bool stackShown = false;

    bool expPending = false;  // Experience symbols are being collected; no spin starts.
    bool expCounting = false;
    float pendingExp = 0;
    float countedExp = 0;
};
