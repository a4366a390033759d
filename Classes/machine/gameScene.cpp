// Building the machine screen.
#include "machine/gameScene.h"

#include <fmt/format.h>

#include "ZYLILE/core/ZYL_App.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "machine/ShakeAction.h"
#include "machine/gameLayer.h"
#include "machine/machineLoader.h"
#include "machine/nodeSprite.h"
#include "online/notifications.h"
#include "shell/bubbleLayer.h"
#include "shell/levelData.h"
#include "shell/sceneAssets.h"
#include "shell/spurtCoinLayer.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr int kUnderwaterMachine = 1;
constexpr Vec2 kReelsOffset{0, 30};
constexpr float kMessageY = 105;
constexpr float kLabelScale = 0.5f;
constexpr Vec2 kShakeStrength{15, 10};

// Along the bottom bar.
constexpr float kOptionsX = 290;
constexpr float kCreditsX = 455;
// The bet box is centred at 670, and its minus and plus buttons stand 100 to either side, at 570
// and 770. Move the three together.
constexpr float kBetDownX = 570;
constexpr float kBetX = 670;
constexpr float kBetUpX = 770;
constexpr float kWinX = 885;
// Below kZControls, so that inside the bar the coins fly behind the boxes and buttons.
constexpr int kZCoins = 2;

// The sheet and the level effects go by the machine's number, the play effects by its grid with
// the rows first: 3 rows and 5 reels ask for play_fx_3X5.
void loadArt(const rules::MachineShape& shape) {
    loadSceneSheet(fmt::format("res/levelmap_{}", shape.machine));
    loadSceneAnimation(fmt::format("res/fx_level_{}.ExportJson", shape.machine));
    loadSceneAnimation(fmt::format("res/play_fx_{}X{}.ExportJson", shape.rows, shape.reels));
}

// The rise is counted from the parent's centre, in the parent's own coordinates, so the label
// moves and scales with its box. The "0" stands until a counter first writes to the label.
BitmapLabel* addCenteredLabel(Node& parent, const char* font, float rise, float scale) {
    return addLabel(parent, font, "0", parent.contentSize().center() + Vec2{0, rise}, scale);
}

}  // namespace

Scene* gameScene::createScene() {
    return Scene::holding(create());
}

gameScene* gameScene::create() {
    return engine::create<gameScene>();
}

// A newer scene may have put itself into s_instance by the time this one is destroyed. Clearing it
// unconditionally would then hide the living scene from getInstace().
gameScene::~gameScene() {
    if (s_instance == this) s_instance = nullptr;
}

// Both early returns come before s_instance is set, so a failed init never publishes a half-built
// scene. The build steps depend on their order: the bottom bar takes its height from the
// experience bar, and everything after them writes to labels that they create.
bool gameScene::init() {
    releasePreviousScene();
    levelData& player = *levelData::getInstace();
    const std::optional<rules::MachineTables> tables = loadMachineTables(player.getGameLevel());
    if (!tables) return false;
    loadArt(tables->shape);
    m_gameLayer = gameLayer::createMe(*tables);
    if (!m_gameLayer) return false;
    s_instance = this;

    buildBackdrop(tables->shape.machine);
    addChild(m_gameLayer)->setPosition(kReelsOffset);
    buildExperienceCorner();
    buildBottomBar();
    buildBetBanner();
    createExpMoveNode();

    ZYL_App::getInstance()->addNotifyListener(notify::kHalfBuy, this, &gameScene::callBackhalfbuy);
    listenToKeys([this](Key) { showOption(); });
    m_lineCount = tables->shape.lineCount;
    // Needs buildBottomBar() first, because the message is fitted to the gap beside the gamble
    // button.
    setShowMessage(fmt::format("Playing {} lines - Welcome!", m_lineCount));

    // The saved credits already hold whatever the last screen was still counting up.
    m_shownGold = player.getGold();
    // Has to come before stopUpdateGold(), which adds whatever is still pending to m_shownGold.
    // That already equals the full saved credits, so an amount left pending here would be counted
    // twice.
    player.resetData();
    stopUpdateGold();
    // A gain of 0 leaves the experience as it is and only draws the bar.
    setExp(0);
    // A step of 0 keeps m_betIndex, which starts at 0, so the visit opens on the first bet of the
    // level. The call also saves that bet, fills the bet label and shows the banner.
    setLevelGoldIndex(0);
    startUpdates();
    // Comes after m_shownGold is set, since the offer is judged by the credits on show.
    checkForSpecialSale();
    return true;
}

// The listener was registered with a pointer to this scene, so it must go before the scene does.
void gameScene::onExit() {
    ZYL_App::getInstance()->removeNotifyListener(this);
}

// Resuming comes first, so that setAutoRun(), which drops a hold while the reels are paused, sees
// the state that holds for this frame.
void gameScene::update(float seconds) {
    resumeWhenUncovered();
    setAutoRun(seconds);
    updateBetBanner(seconds);
    updateGold();
    updateAddGold();
}

void gameScene::buildBackdrop(int machine) {
    Sprite* backdrop = addBackdrop(*this, sceneImage(fmt::format("res/back_{}.jpg", machine)));
    if (machine == kUnderwaterMachine) backdrop->addChild(bubbleLayer::create());
}

void gameScene::buildExperienceCorner() {
    m_expBarBg = addChild(Sprite::fromFrame("progress_bg.png"), kZControls);
    m_expBarBg->setScale(screenLayout().scale);
    // The bounding box includes the scale, so the scale must be set first. Half the scaled size in
    // from the visible origin puts the bar flush in the corner: a box of 200 by 60 is centred 100
    // across and 30 up.
    m_expBarBg->setPosition(stage().visibleRect().origin() + m_expBarBg->boundingBox().size().center());

    m_expLevelLabel = addCenteredLabel(*m_expBarBg, kGoldFont, 35, 1);
    showLevel();
    m_expBar = m_expBarBg->addChild(ProgressBar::fromFrame("progress.png"));
    m_expBar->setPosition(m_expBarBg->contentSize().center() - Vec2{0, 36.5f});
    auto* star = m_expBarBg->addChild(Sprite::fromFrame("expgold.png"));
    star->setPosition(star->contentSize().center() + Vec2{0, 5});
}

void gameScene::buildBottomBar() {
    const Rect visible = stage().visibleRect();
    m_spinBut = addControl(*this, "spinBtn_d.png", kTagSpin);
    // Sets the frames and the reels' auto flag together, so both start out as off. The button's
    // box is measured only after this and the scaling.
    switchAutoSpin(false);
    m_spinBut->setScale(screenLayout().scale);
    m_spinBut->setPosition(visible.right() - m_spinBut->boundingBox().width / 2, m_expBarBg->y());

    m_uiBar = addSprite(*this, "uibg.png", {width() / 2, m_expBarBg->y()}, kZControls);
    m_uiBar->setScale(screenLayout().scale);
    // Lines nodes of different heights up along their lower edges: one 40 high is centred 20 above
    // visible.y, one 60 high 30 above it. The x is in the bar's coordinates. Returning the node
    // lets the calls below be nested.
    const auto standAt = [&visible](auto* node, float x) {
        node->setPosition(x, visible.y + node->height() / 2);
        return node;
    };
    const auto addBox = [&](const char* frame, float x) {
        return standAt(m_uiBar->addChild(Sprite::fromFrame(frame), kZControls), x);
    };

    m_optionBut = standAt(addControl(*m_uiBar, "optionbut.png", kTagOptions), kOptionsX);
    m_creditsLabel = addCenteredLabel(*addBox("creditsbg.png", kCreditsX), kSilverFont, 5, kLabelScale);
    m_betLabel = addCenteredLabel(*addBox("totalbetbg.png", kBetX), kSilverFont, 5, kLabelScale);
    Sprite* winBox = addBox("winbg.png", kWinX);
    m_winLabel = addCenteredLabel(*winBox, kGoldFont, 8, kLabelScale);
    // The bet buttons follow the height of the win box instead of standing on the common line.
    addControl(*m_uiBar, "minus.png", kTagBetDown)->setPosition(kBetDownX, winBox->y() - 5);
    addControl(*m_uiBar, "plus_disable.png", kTagBetUp)->setPosition(kBetUpX, winBox->y() - 5);

    const Rect win = winBox->boundingBox();
    m_cardGameBut = addControl(*m_uiBar, "cardwin2x.png", kTagGamble);
    // Right edges match. The centre lies a quarter of the button's height above the top of the win
    // box, so the lowest quarter of the button overlaps the box.
    m_cardGameBut->setPosition(win.right() - m_cardGameBut->width() / 2, win.top() + m_cardGameBut->height() / 4);

    m_coinLayer = m_uiBar->addChild(spurtCoinLayer::create(), kZCoins);
    m_coinLayer->setPosition(m_optionBut->position() + Vec2{0, 25});

    // A child of the scene and not of the bar, which is why setShowMessage() has to convert the
    // button's position before comparing the two.
    m_messageLabel = addLabel(*this, kWhiteFont, "", {width() / 2, kMessageY}, kLabelScale, kZControls);
}

void gameScene::buildBetBanner() {
    m_betBanner = addSprite(*this, "addslowbg.png", contentSize().center(), kZControls);
    m_betBanner->setVisible(false);
    m_betBannerLabel = addCenteredLabel(*m_betBanner, kWhiteFont, -55, 1);
}

// Every control reports to buttonPressed(), which tells them apart by tag alone. The position is
// left at zero for the caller to set.
Button* gameScene::addControl(Node& parent, const std::string& frame, Tag tag) {
    return addButton(parent, frame, {}, tag, this, &gameScene::buttonPressed, kZControls);
}

void gameScene::setShowMessage(const std::string& text) {
    m_messageLabel->setText(text);
    // It shares its line with the gamble button.
    const float buttonLeft = m_uiBar->toParentTransform().apply(m_cardGameBut->boundingBox().origin()).x;
    // The text is centred on x, so it may reach as far to the left as to the right. With x at 480
    // and the button starting at 800, the gap is 320 and the room 640.
    fitToWidth(*m_messageLabel, 2 * (buttonLeft - m_messageLabel->x()), kLabelScale);
}

void gameScene::showShake(float seconds) {
    run(ShakeAction::create(seconds, kShakeStrength.x, kShakeStrength.y));
}

void gameScene::runScale(Node* node) {
    node->run(endlessPulse());
}

void gameScene::menuCloseCallback(Object* /*sender*/) {
    stage().quit();
}
