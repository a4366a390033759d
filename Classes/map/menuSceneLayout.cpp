// Where everything on the map stands.
#include <fmt/format.h>

#include <array>

#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Skeleton.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "map/buttonSprite.h"
#include "map/levelNodeSprite.h"
#include "map/mapRules.h"
#include "map/menuScene.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/sceneAssets.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

using namespace engine;

namespace {

// With no margin and two pictures 1400 wide, they span -100 to 2700 while the content is 2600
// wide, which leaves 100 spare at both ends.
constexpr float kBackOverhang = 100;  // Beyond each end, for the bounce.
constexpr float kWorldPitch = 650;
constexpr float kStripMargin = 400;
// Equals 400 + 11 * 650, the place that a twelfth world would take.
constexpr float kVortexX = 7550;
constexpr Vec2 kTitleAt{715, 650};

// The dots that lead from a world to the next, from the right edge of its picture.
using Path = std::array<Vec2, kLevelsPerWorld - 1>;
// Nine points, because the tenth dot of a world is the hidden one under its picture. A shorter
// list would still be accepted and padded with default points, so keep the count in step with
// kLevelsPerWorld.
constexpr Path kDippingPath{
    {{10, 60}, {35, 26}, {66, 0}, {103, 0}, {130, 27}, {155, 57}, {184, 80}, {225, 74}, {250, 44}}};
constexpr Path kArchingPath{
    {{23, 5}, {45, 39}, {73, 71}, {113, 75}, {147, 56}, {173, 24}, {199, -6}, {235, -8}, {265, 15}}};
constexpr float kPathDrop = 50;

// The animation's file must have been loaded with loadSceneAnimation before this is called.
void addAnimation(Node& parent, const char* name, int movement, Vec2 position) {
    Skeleton* animation = parent.addChild(Skeleton::create(name));
    animation->setPosition(position);
    animation->playIndex(movement);
}

// The second action must end where the first began, or the loop jumps at each turn.
ActionPtr swing(const ActionPtr& there, const ActionPtr& back) {
    return act::forever(act::sequence({there, back}));
}

}  // namespace

Button* menuScene::addMapButton(Node& parent, const char* frame, Vec2 position, Tag tag, int z) {
    return addButton(parent, frame, position, tag, this, &menuScene::buttonPressed, z);
}

// The view fills the layer and scrolls sideways; contentWidth decides how far it can go.
ScrollView* menuScene::addScroll(Node* container, float contentWidth) {
    container->setContentSize({contentWidth, height()});
    ScrollView* scroll = addChild(ScrollView::create(contentSize(), Axis::Horizontal, container));
    scroll->setClips(false);
    return scroll;
}

// ---- What scrolls

void menuScene::buildBackground() {
    const ScreenLayout screen = screenLayout();
    backLayer = make<Layer>();
    // The left edge of the next picture. It starts before the screen's edge and moves on by the
    // width of each picture added.
    float right = screen.margin.x - kBackOverhang;
    const auto addPicture = [&](const char* file) {
        Sprite* picture = backLayer->addChild(Sprite::fromFile(sceneImage(file)));
        picture->setPosition(right + picture->width() / 2, screen.center.y);
        right += picture->width();
        return picture;
    };

    Sprite* first = addPicture("res/menuback1.jpg");
    addPicture("res/menuback2.jpg");
    loadSceneAnimation("fxfile/zhuchangjing_02.ExportJson");
    addAnimation(*first, "zhuchangjing_02", 0, screen.center - Vec2{570, 0});
    addAnimation(*first, "zhuchangjing_02", 1, screen.center - Vec2{190, 0});
    cloud2 = addSprite(*backLayer, "menu_cloud2.png", {1280, 550});
    cloud3 = addSprite(*backLayer, "menu_cloud3.png", {2260, 600});

    // Taking the overhang off the total keeps the last 100 of the second picture outside the
    // normal scroll range.
    backScroll = addScroll(backLayer, right - kBackOverhang);
    // The background takes no drags of its own: scrollViewDidScroll moves it to match the worlds.
    backScroll->setTouchEnabled(false);

    addSprite(*this, "menutitle.png", kTitleAt + Vec2{screen.margin.x, 0});
}

void menuScene::buildWorldStrip() {
    const ScreenLayout screen = screenLayout();
    worldLayer = make<Layer>();
    // Must go upwards from 1, because the dots take their levels from the order in which they are
    // added.
    for (int world = 1; world <= kMachineCount; ++world) addWorld(world);
    const Vec2 vortex{screen.margin.x + kVortexX, screen.center.y};
    addVortex(vortex);
    pointer = addSprite(*worldLayer, "zhishi.png", {}, kZPointer);
    pointer->setVisible(false);

    // The space after the vortex equals the space before the first world: 400 plus the margin.
    worldScroll = addScroll(worldLayer, vortex.x + kStripMargin + screen.margin.x);
    // Hooked up after worldScroll is assigned and the background is built, since the handler uses
    // both.
    worldScroll->onScroll = [this](ScrollView&) { scrollViewDidScroll(); };
}

void menuScene::addWorld(int world) {
    const ScreenLayout screen = screenLayout();
    const levelData* player = levelData::getInstace();
    buttonSprite* button = buttonSprite::create(fmt::format("buttonIcon_{}.png", world).c_str(), world - 1);
    // World 3 stands at 400 + 650 * 2 = 1700 from the margin.
    button->setPosition(screen.margin.x + kStripMargin + kWorldPitch * static_cast<float>(world - 1),
                        screen.center.y + 20);
    // The tag counts worlds from 1, while the number given to create counts from 0.
    button->setTag(world);
    if (player->getExpLevel() >= worldCost(world)) button->setLock(false);
    button->setLock(!player->getWorldSta(world));
    worldButtons.push_back(worldLayer->addChild(button, kZWorld));

    const auto addDot = [this](Vec2 position) {
        // The size before the dot is added is the index it will get, so level and index agree.
        // World 2 starts with dot 10.
        levelNodeSprite* dot = levelNodeSprite::create(static_cast<int>(levelNodes.size()));
        dot->setPosition(position);
        return levelNodes.emplace_back(worldLayer->addChild(dot, kZDot));
    };
    // Still needed though it stays hidden: without it the later dots would stand for the wrong
    // levels.
    addDot(button->position())->setVisible(false);
    // Starts at the right edge, 50 below the middle. For a picture 300 wide, the first dot of a
    // dipping path is 150 + 10 = 160 right of the world's centre and 60 - 50 = 10 above it.
    const Vec2 pathStart = button->position() + Vec2{button->width() / 2, -kPathDrop};
    // Odd worlds get the dipping path and even ones the arching path, so the trail alternates.
    for (const Vec2 offset : world % 2 == 1 ? kDippingPath : kArchingPath) addDot(pathStart + offset);
}

void menuScene::addVortex(Vec2 position) {
    // One full turn every three seconds. The particles and the sign are added to the strip and not
    // to this button, so they do not spin with it.
    addMapButton(*worldLayer, "xuanwo021.png", position, kTagVortex)->run(act::forever(act::rotateBy(3, -360)));
    worldLayer->addChild(stageTools::playParticle("res/xuanwolizi.plist", true))->setPosition(position);

    Sprite* sign = addSprite(*worldLayer, "comingsoon.png", position, kZWorld);
    // Starts at the size where the swing ends, so the first round does not jump. A round from 0.7
    // to 0.5 and back takes three seconds.
    sign->setScale(0.7f);
    sign->run(swing(act::scaleTo(1.5f, 0.5f, ease::sineInOut), act::scaleTo(1.5f, 0.7f, ease::sineInOut)));
}

// ---- What stays in place

void menuScene::buildExperienceCorner() {
    const ScreenLayout screen = screenLayout();
    const levelData* player = levelData::getInstace();
    Sprite* back = addSprite(*this, "progress_bg.png", {}, kZCorners);
    back->setScale(screen.scale);
    // Placed after scaling, because the bounding box then gives the size on the screen: a picture
    // 200 wide at scale 0.8 has its centre 80 from the margin.
    back->setPosition(screen.margin + back->boundingBox().size().center());

    const Vec2 middle = back->contentSize().center();
    ProgressBar* bar = back->addChild(ProgressBar::fromFrame("progress.png"));
    bar->setPosition(middle - Vec2{0, 36.6f});
    const int needed = gameData::getInstance()->getLevelExp(player->getExpLevel());
    // A level with no known need leaves the bar as it is and avoids a division by zero. With 25 of
    // 200 gained, the bar stands at 12.5 percent.
    if (needed > 0) bar->setPercent(100 * player->getExp() / static_cast<float>(needed));
    addLabel(*back, kGoldFont, std::to_string(player->getExpLevel()), middle + Vec2{0, 35}, 0.6f);
}

void menuScene::buildFreeBonusCorner() {
    const ScreenLayout screen = screenLayout();
    collectButton = addMapButton(*this, "menugoldbg.png", {}, kTagFreeBonus, kZCorners);
    collectButton->setScale(screen.scale);
    // Half the scaled size, so the button's edges meet the margins at the lower right corner.
    const Vec2 half = collectButton->boundingBox().size().center();
    const Vec2 position{screen.window.width - screen.margin.x - half.x, screen.margin.y + half.y};
    collectButton->setPosition(position);

    // These two are drawn to fit the button, so they shrink with it.
    bonusTimeLabel = addLabel(*this, kWhiteFont, "00:00:00", position, 0.4f * screen.scale, kZCorners);
    bonusGlow = addSprite(*this, "menueffect_di.png", position, kZCorners);
    bonusGlow->setScale(screen.scale);
    bonusGlow->setVisible(false);
    // Fades in and out without end, even while hidden; runPowerTime just switches its visibility.
    bonusGlow->run(swing(act::fadeIn(0.5f, ease::sineInOut), act::fadeOut(0.5f, ease::sineInOut)));
    addSprite(*bonusGlow, "menueffect.png", bonusGlow->contentSize().center());
}

void menuScene::buildTopButtons() {
    const ScreenLayout screen = screenLayout();
    Button* settings = addMapButton(*this, "menuseet.png", {}, kTagSettings);
    // Created first and placed afterwards, because the position depends on the button's own size.
    settings->setPosition(screen.margin.x + settings->width() / 2, screen.visible.height - settings->height() / 1.5f);

    // These buttons are transparent: what shows is an animation.
    const Vec2 friendsAt = settings->position() + Vec2{1.5f * settings->width(), 0};
    const Button* friends = addMapButton(*this, "buttou.png", friendsAt, kTagFriends);
    const Vec2 digitsAt = friendsAt + Vec2{1.5f * friends->width() + 40, 0};
    addMapButton(*this, "buttou.png", digitsAt, kTagDigitBonus);
    loadSceneAnimation("res/fx_slots_eft.ExportJson");
    addAnimation(*this, "fx_slots_eft", 0, friendsAt);
    addAnimation(*this, "fx_slots_eft", 1, digitsAt);
}

void menuScene::buildBottomBar() {
    const ScreenLayout screen = screenLayout();
    bottomBar = addSprite(*this, "uibg.png", {}, kZBar);
    bottomBar->setScale(screen.scale);
    const float middle = bottomBar->height() / 2;

    const Sprite* ornament = addSprite(*bottomBar, "menuo1.png", {295, middle - 2}, 1);
    addSprite(*bottomBar, "menuo1.png", {980, middle - 2}, 1)->setFlippedX(true);
    // The ornament's height, and not the bar's, sets how high the bar stands: an ornament 100 high
    // at scale 0.8 puts the bar's centre 40 above the margin.
    bottomBar->setPosition(screen.center.x, screen.margin.y + screen.scale * ornament->height() / 2);

    creditsPanel = addSprite(*bottomBar, "menucredits.png", {421, middle - 6});
    goldLabel = addLabel(*creditsPanel, kGoldFont, "", creditsPanel->contentSize().center() + Vec2{20, 15});
    // Adds nothing, but writes the credits that init has already read into the empty label.
    setGold(0);

    addMapButton(*bottomBar, "menubuy.png", {638, middle}, kTagShop);

    Sprite* gemsPanel = addSprite(*bottomBar, "menugems.png", {855, middle - 6});
    // Takes its height from goldLabel, so the credits panel has to be built first.
    gemsLabel = addLabel(*gemsPanel, kGoldFont, "", {gemsPanel->width() / 2 + 17, goldLabel->y()});
    updateGmes();
}
