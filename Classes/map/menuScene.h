/*
 * Keeps the state of one visit to the map; the method bodies are grouped by the headings inside
 * the class. init builds the background, the strip and the counters in that order, then starts the
 * countdowns, and update refreshes the counters and drifts the clouds. Scrolling the worlds drags
 * the background along and saves the position. Nodes are held as bare pointers, so those removed
 * during a visit, such as the sale button, have their pointers cleared at once.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

class buttonSprite;
class buyLayer;
class levelNodeSprite;

// The world map, the game's hub: a strip of worlds that scrolls over a slower background, the counters, the countdowns
// and the way to every pop-up. Each visit builds a new one.
class menuScene : public engine::Layer {
public:
    // The map's buttons and its dialogs share one numbering, because the handlers tell buttons
    // apart by tag. buttonPressed, buttonPressedAndroid and buttonCallBack each look at their own
    // part of it.
    enum Tag {
        kTagShop = 0,
        kTagSettings = 1,
        kTagFriends = 2,
        kTagDigitBonus = 3,
        kTagFreeBonus = 6,
        kTagNoticeOk = 7,
        kTagVortex = 8,
        kTagExit = 9,
        kTagStay = 10,
        kTagRate = 11,
        kTagRateLater = 12,
        kTagOffer = 13,
        kTagOfferTime = 14,
    };

    static engine::Scene* createScene() { return engine::Scene::holding(create()); }
    static menuScene* create() { return engine::create<menuScene>(); }

    bool init() override;
    void update(float seconds) override;
    // Changes the credits on show only.
    void setGold(int64_t delta);
    virtual void scrollViewMoveOver(engine::ScrollView& /*view*/) {}

protected:
    void onExit() override;

private:
    // Notices and the exit dialog stand highest, so they cover a pop-up that is already open.
    enum ZOrder { kZCorners = 1, kZBar = 3, kZFriends = 3, kZPopup = 4, kZRating = 5, kZDialog = 10 };
    enum StripZOrder { kZWorld = 1, kZDot = 2, kZPointer = 3 };

    // --- menuScene.cpp
    void listenToInput();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void scrollViewDidScroll();
    void greetPlayer();
    void updateGold();
    void updateGmes();
    void updateCloud();
    static void playMusic();

    // --- menuSceneLayout.cpp
    void buildBackground();
    void buildWorldStrip();
    void addWorld(int world);
    void addVortex(engine::Vec2 position);
    engine::ScrollView* addScroll(engine::Node* container, float contentWidth);
    void buildExperienceCorner();
    void buildFreeBonusCorner();
    void buildTopButtons();
    void buildBottomBar();
    engine::Button* addMapButton(engine::Node& parent, const char* frame, engine::Vec2 position, Tag tag, int z = 0);

    // --- menuSceneWorlds.cpp
    void showLevelNode();
    void runLevelNode(float seconds);
    void onceShowAll();
    void lightDotsUpTo(int level);
    void showPointer(const levelNodeSprite& dot);
    void celebrateWorld(engine::Vec2 position);
    void choiceLevel(engine::Vec2 location);
    void offerWorld(buttonSprite& button);
    static void enterWorld(int world);

    // --- menuSceneButtons.cpp
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    buyLayer* openShop(int opener);
    void openShopPoster();
    void openSettings();
    void openFriends();
    void setNotify(float seconds);
    void connectFaceBookSuccessed(const std::string& text);
    void showNotice(const std::string& text);
    void buttonCallBack(engine::Node* button);
    void showExitDialog(bool show);
    void buildExitDialog();
    void buttonPressedAndroid(engine::Button& sender, engine::TouchPhase phase);

    // --- menuSceneRewards.cpp
    void startPowerTime(float seconds = 0);
    // Runs from the timer, and once directly from startPowerTime, hence the default argument.
    void runPowerTime(float seconds = 0);
    void collectFreeBonus();
    void createExpMoveNode();
    void startEvaluateTime(float seconds = 0);
    void runEvaluateTime(float seconds);
    void showRoate();
    void answerRating(bool rated);
    void checkForSpecialSale();
    void createSpecialBtn();
    void runSpecialTime(float seconds);
    void openSpecialSale();
    void callBackhalfbuy(const std::string& text);
    void removeSpecialBtn();

    // The contents of worldScroll and backScroll. Both must exist before the worlds first move,
    // since scrollViewDidScroll reads both widths.
    engine::Layer* worldLayer = nullptr;
    engine::Layer* backLayer = nullptr;
    engine::ScrollView* worldScroll = nullptr;
    engine::ScrollView* backScroll = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;
    float cloudSpeed = 0.2f;  // A frame.
    engine::Sprite* pointer = nullptr;
    // In world order: world 1 is at index 0.
    std::vector<buttonSprite*> worldButtons;
    // The position in this list is the dot's level. With ten dots a world, the hidden first dot of
    // world 3 is at index 20, which is also worldCost(3).
    std::vector<levelNodeSprite*> levelNodes;
    int nodeIndex = 0;  // The next dot to light.
    float touchStartX = 0;
    // Set by the first finger, so that a second one does not repeat the work of starting a touch.
    bool isTouching = false;

    engine::Sprite* bottomBar = nullptr;
    engine::Sprite* creditsPanel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* gemsLabel = nullptr;
    // The credits on show, which trail the saved ones while updateGold adds the pending steps.
    int64_t showGold = 0;

    engine::Button* collectButton = nullptr;
    engine::Sprite* bonusGlow = nullptr;
    engine::Label* bonusTimeLabel = nullptr;
    // Exists while the bonus is due; collecting it clears the pointer.
    engine::Node* freeBonusEffect = nullptr;
    int powerSeconds = 0;  // Until the free bonus.
    bool isPowerFull = false;

    int evaluateSeconds = 0;  // Until the rating prompt.

    // Null while no offer is on the screen.
    engine::Button* saleButton = nullptr;
    engine::Label* saleTimeLabel = nullptr;
    int saleSeconds = 0;
    // Cleared when the offer runs out, but not when it is bought.
    bool isSaleShown = false;

    engine::Sprite* exitPanel = nullptr;
    engine::Node* exitShade = nullptr;
    // While set, the map ignores touches and its own buttons.
    bool isExitShown = false;
};
