/*
 * Builds the digit game's screen and keeps it in step with the player's saved state. init loads
 * the pictures, then buildCabinet creates the machine sprite to which the lights, plaques and
 * digit window are attached, so it has to run before them. After that update refreshes the
 * counters, lamps, buttons and lever from the current values, and the spin and unlock code need
 * not touch them. The arrays of plaque parts go by segment from the left, the reverse of the game
 * order.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bonus/pieces/digitTile.h"
#include "bonus/rules/digitPrize.h"
#include "bonus/slotsGame.h"
#include "engine/nodes/Skeleton.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "shell/sceneAssets.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

using namespace engine;

namespace {

// Nine columns serve the longest game; shorter ones roll only some of them.
constexpr digitColumns::Layout kColumns{.columns = 9,
                                        .unitsX = 314,
                                        .rowPitch = 125,
                                        .top = 230,
                                        .speed = runSprite1::kSpeed,
                                        .resultStartY = -120,
                                        .resultSpeed = 10};

// On the panel.
constexpr int kZFittings = 1;
constexpr int kZWindow = 2;
constexpr float kCreditsY = -70;
constexpr float kGemsY = -135;
constexpr float kCounterScale = 0.6f;
// The credits are fitted to this width; the gems keep the plain scale.
constexpr float kCounterWidth = 198;
constexpr float kBlinkSeconds = 1;

// Per update, not per second: from the pulled position, 108 below rest, the lever is back after 11
// updates.
constexpr float kLeverReturnStep = 10;

const char* gemIcon(int gems) {
    if (gems < 60) return "shopgoldtype2_1.png";
    return gems < 600 ? "shopgoldtype2_2.png" : "shopgoldtype2_3.png";
}

}  // namespace

slotsGame::slotsGame() : digitColumns(kColumns) {}

slotsGame::~slotsGame() {
    // A newer scene may have registered itself before this one goes, and its pointer must survive.
    if (s_instance == this) s_instance = nullptr;
}

Scene* slotsGame::createScene() {
    return Scene::holding(create());
}

slotsGame* slotsGame::create() {
    return engine::create<slotsGame>();
}

bool slotsGame::init() {
    s_instance = this;
    releasePreviousScene();
    m_winSize = stage().windowSize();
    stageTools::loadPlistImageFileWithKey("res/general");
    loadSceneSheet("res/slotsgame");
    loadSceneSheet("res/slotsgame1");
    loadSceneAnimation("res/laohuji.ExportJson");
    gameData::getInstance()->loadSlotsGameCfg(bonus::kDigitWeightsFile);

    // Letting go early only drops the lever; updateView then raises it, and no spin starts.
    const auto letGo = [this](const Touch&) { m_isPulling = false; };
    listenToTouches({.began = [this](const Touch& touch) { return grabLever(toLocal(touch.location)); },
                     .moved = [this](const Touch& touch) { dragLever(toLocal(touch.location)); },
                     .ended = letGo,
                     .cancelled = letGo});

    // Must be set before buildSegment, which reads the price and picks the icon by it.
    m_gemCost = bonus::kDigitGameGems;
    buildCabinet();
    buildLights();
    // From the dearest game down, which adds the plaques from left to right.
    for (int game = kGames - 1; game >= 0; --game) buildSegment(game);
    buildBackButton();
    buildDigitWindow();
    if (levelData::getInstace()->getGuideOn() == 1) buildGuide();

    // What the last screen had yet to count up is in the saved credits already.
    levelData::getInstace()->resetData();
    // m_showGold starts at 0 and setGold adds to it, so the whole balance goes in as one step.
    setGold(levelData::getInstace()->getGold());
    getTimeVec();
    getrunNum();
    // Fills the labels and sets the lamps at once, since they are built with empty texts and the
    // unlocked look.
    update(0);
    startUpdates();
    return true;
}

digitTile* slotsGame::createTile(int column) const {
    return runSprite1::create(column);
}

void slotsGame::buildCabinet() {
    const Vec2 center = m_winSize.center();
    addBackdrop(*this, sceneImage("res/slotsback.jpg"));
    addChild(stageTools::playAnimation("laohuji"))->setPosition(center + Vec2{0, 30});

    m_machine = addSprite(*this, "machineback.png", center, kZMachine);
    m_machine->setY(m_winSize.height - m_machine->height() / 2 - 100);
    m_lever = addSprite(*this, "launch.png", kLeverRest, kZLever);
    m_lever->setTag(kTagLever);
    m_goldLabel = addCounter("shopgoldtype1_1.png", kCreditsY);
    m_gemsLabel = addCounter("shopgoldtype2_1.png", kGemsY);
}

BitmapLabel* slotsGame::addCounter(const char* icon, float y) {
    Sprite* picture = addSprite(*m_machine, icon, {m_machine->width() - 280, y});
    picture->setScale(1.2f);
    auto* label = addLabel(*picture, kGoldFont, "", {picture->width() + 5, picture->height() / 2}, kCounterScale);
    // Anchored at the left, so that a longer number grows away from the icon.
    label->setAnchor({0, 0.5f});
    return label;
}

// Each bulb hops between two sockets, so that the chain seems to run.
void slotsGame::buildLights() {
    const auto addBulb = [this](Vec2 socket, float hop) {
        // The moves take no time, so the bulb jumps and then rests for a second on each side. The
        // second hop undoes the first, which keeps the bulb from wandering as the loop repeats.
        const ActionPtr rest = act::wait(kBlinkSeconds);
        addSprite(*m_machine, "light.png", socket, kZFittings)
            ->run(act::forever(act::sequence({act::moveBy(0, {hop, 0}), rest, act::moveBy(0, {-hop, 0}), rest})));
    };
    // Two rows of four, with sockets at x 35, 275, 515 and 755. A hop of 120 is half the spacing,
    // so the first bulb lands at 155, midway to the next.
    for (const int y : {235, 35}) {
        for (int bulb = 0; bulb < 4; ++bulb) addBulb({bulb * 240 + 35, y}, 120);
    }
    // One bulb serves both ends of the panel, jumping between x 880 and 30.
    addBulb({880, 135}, -850);
}

void slotsGame::buildSegment(int game) {
    // Game 3 gets segment 0 at x 70; game 0 gets segment 3 at 300 + 70 + 155 = 525.
    const int segment = segmentOf(game);
    // The cheapest game's plaque hangs under the middle of its six columns.
    const Vec2 position{segment * 100 + 70 + (game == 0 ? 155 : 0), -80};
    Sprite& plaque = *addSprite(*m_machine, fmt::format("segment_{}.png", segment), position, kZFittings);
    const Vec2 middle = plaque.contentSize().center();
    const int gems = m_gemCost.at(game);

    m_lampSprites.at(segment) = addSprite(plaque, "slotsgreen.png", middle + Vec2{0, 20});
    // The segment doubles as the button's tag, which buttonPressed turns back into a game. These
    // tags must stay below kTagBack.
    m_unlockBtns.at(segment) =
        addButton(plaque, "unlock.png", {middle.x, -40}, segment, this, &slotsGame::buttonPressed);
    m_stateLabels.at(segment) = addLabel(plaque, kWhiteFont, "", middle + Vec2{0, 23}, 0.28f);
    addSprite(plaque, gemIcon(gems), middle - Vec2{0, 10});
    m_costLabels.at(segment) = addLabel(plaque, kGoldFont, Tools::int_to_str(gems), middle - Vec2{0, 25}, 0.4f);
}

void slotsGame::buildBackButton() {
    // Placed at the origin for now, because its final position depends on its scaled size.
    Button* back = addButton(*this, "btn_back.png", {}, kTagBack, this, &slotsGame::buttonPressed, kZMachine);
    back->setScale(0.7f);
    // Half the button's size is included, as the position is that of its center; the 5 keeps it
    // off the margin.
    const Vec2 inset = screenLayout().margin + back->boundingBox().size().center() + Vec2{5, 5};
    back->setPosition(inset.x, m_winSize.height - inset.y);
}

void slotsGame::buildDigitWindow() {
    constexpr Vec2 kStencilOffset{0, 7};
    Node* window = buildColumns(*m_machine, {m_machine->width() / 2 - 51, 127}, "slots_tou.png", kStencilOffset);
    window->setZOrder(kZWindow);
    // Each column gets its own shade, drawn over the digits and set 2 to the right of the column's
    // x.
    for (int column = 0; column < kColumns.columns; ++column) {
        addSprite(*window, "shade.png", kStencilOffset + Vec2{columnX(column) + 2, 0}, kZWindow);
    }
}

void slotsGame::buildGuide() {
    m_guideLayer = addChild(make<Layer>(), kZGuide);
    // The fingertip goes the knob's way, which ends above the credits.
    constexpr Vec2 kHandFromKnob{50, -25};
    // 392 - 500 = -108, the same way that the lever goes.
    constexpr Vec2 kPull{0, kLeverPulledY - kLeverRest.y};
    addSprite(*m_guideLayer, "guide_finger.png", kLeverRest + kHandFromKnob)
        ->run(act::forever(
            act::sequence({act::moveBy(1.5f, kPull, ease::sineInOut), act::moveBy(0.5f, -kPull, ease::sineInOut)})));
    addSprite(*m_guideLayer, "guide_arrows.png", {kLeverRest.x, 400});
}

void slotsGame::update(float /*seconds*/) {
    updateGold();
    updateGems();
    updateView();
}

void slotsGame::updateGold() {
    // A step of 0 means that nothing is pending, and the label is left as it is.
    if (const int64_t step = takePendingCreditsStep()) setGold(step);
}

// Takes a change, not a new total.
void slotsGame::setGold(int64_t amount) {
    m_showGold += amount;
    m_goldLabel->setText(amountText(m_showGold));
    // Fitted after the text is set, since the width depends on the digits.
    fitToWidth(*m_goldLabel, kCounterWidth, kCounterScale);
}

void slotsGame::updateGems() {
    m_gemsLabel->setText(Tools::int_to_str(levelData::getInstace()->getGems()));
}

// Reads the unlock flags afresh on each update, so a game that was just bought or played changes
// its look without a call from there.
void slotsGame::updateView() {
    for (int game = 0; game < kGames; ++game) {
        const int segment = segmentOf(game);
        const bool unlocked = isUnlocked(game);
        m_lampSprites.at(segment)->setFrame(unlocked ? "slotsgreen.png" : "slotsred.png");
        m_stateLabels.at(segment)->setText(unlocked ? "Unlocked" : "Locked");
        m_costLabels.at(segment)->setVisible(!unlocked);
        m_unlockBtns.at(segment)->setVisible(!unlocked);
    }
    // Capped at the rest position: from 495 the lever goes to 500, not 505. While it is being
    // dragged, the touch alone moves it.
    if (!m_isPulling) m_lever->setY(std::min(m_lever->y() + kLeverReturnStep, kLeverRest.y));
}
