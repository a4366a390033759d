// Set-up, input and the work of every frame.
#include "map/menuScene.h"

#include <algorithm>

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/widgets/ScrollView.h"
#include "map/popupLayer.h"
#include "online/GameComponent.h"
#include "online/gameAD.h"
#include "online/notifications.h"
#include "shell/Dialog.h"
#include "shell/counters.h"
#include "shell/gameRecords.h"
#include "shell/levelData.h"
#include "shell/sceneAssets.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr char kMusic[] = "music/bonus_game_dugeons_bg";
constexpr float kListenDelay = 0.5f;
constexpr int kCounterRoom = 10;  // Characters.
constexpr float kCloudHalfWidth = 265;

}  // namespace

bool menuScene::init() {
    levelData* player = levelData::getInstace();
    showGold = player->getGold();
    // The saved credits already hold what the last screen had left to count up.
    player->setGoldCountSpe(-player->getGoldCountSpe());
    if (player->getExpLevel() >= kTopExpLevel) player->setExpLevel(kTopExpLevel);

    releasePreviousScene();
    gameAD::getInstance()->showAd();
    if (player->getMusicOn() != 0) playMusic();
    stageTools::loadPlistImageFileWithKey("res/general");
    loadSceneSheet("res/menumap");
    ZYL_App::getInstance()->addNotifyListener(notify::kHalfBuy, this, &menuScene::callBackhalfbuy);
    listenToInput();

    buildBackground();
    buildWorldStrip();
    // The last visit may have ended while the strip was bouncing beyond its end.
    const float scrolledTo = std::max(player->getScrollViewX(), width() - worldLayer->width());
    if (scrolledTo < -1) worldScroll->setOffset({scrolledTo, 0});
    buildExperienceCorner();
    buildFreeBonusCorner();
    buildTopButtons();
    buildBottomBar();

    greetPlayer();
    once(kListenDelay, &menuScene::setNotify);
    startPowerTime();
    checkForSpecialSale();
    startUpdates();
    return true;
}

void menuScene::onExit() {
    ZYL_App::getInstance()->removeNotifyListener(this);
    stopListening();
}

void menuScene::playMusic() {
    stageTools::loadMusic(kMusic);
    stageTools::playMusic(kMusic, true);
}

// One launch in three opens on the shop's poster. The rating prompt waits for a later visit.
void menuScene::greetPlayer() {
    levelData* player = levelData::getInstace();
    const bool firstVisit = player->getJumpToBuy();
    player->setJumpToBuy(false);
    if (!firstVisit && GameComponent::getInstance()->rateOpen >= 0) startEvaluateTime();

    if (firstVisit && ZYL_Helper::rndInt(1, 3) == 2) {
        openShopPoster();
    } else if (!firstVisit && player->getPlayFirst()) {
        onceShowAll();
    } else {
        showLevelNode();
    }
}

// ---- Input

void menuScene::listenToInput() {
    listenToTouches({.began = std::bind_front(&menuScene::onTouchBegan, this),
                     .ended = std::bind_front(&menuScene::onTouchEnded, this),
                     .cancelled = [this](const Touch&) { isTouching = false; }});
    // A key that is meant for a dialog reaches the map too.
    listenToKeys([this](Key) {
        if (!holds<Dialog>(*this)) showExitDialog(true);
    });
}

bool menuScene::onTouchBegan(const Touch& touch) {
    if (isExitShown) return false;
    touchStartX = touch.location.x;
    if (!std::exchange(isTouching, true)) {
        onceShowAll();
        levelData::getInstace()->setPlayFirst(true);
        worldScroll->stopMoving();
    }
    return true;
}

void menuScene::onTouchEnded(const Touch& touch) {
    if (!isExitShown) choiceLevel(touch.location);
    isTouching = false;
}

// The background moves more slowly, so that both reach their ends together.
void menuScene::scrollViewDidScroll() {
    const float ratio = (worldLayer->width() - width()) / (backLayer->width() - width());
    backScroll->setOffset({worldScroll->offset().x / ratio, 0});
    levelData::getInstace()->setScrollViewX(worldScroll->offset().x);
}

// ---- Every frame

void menuScene::update(float /*seconds*/) {
    updateGold();
    updateGmes();
    updateCloud();
}

void menuScene::setGold(int64_t delta) {
    showGold += delta;
    showAmount(*goldLabel, showGold, kCounterRoom);
}

void menuScene::updateGold() {
    if (const int64_t step = takePendingCreditsStep()) setGold(step);
}

void menuScene::updateGmes() {
    showAmount(*gemsLabel, levelData::getInstace()->getGems(), kCounterRoom);
}

void menuScene::updateCloud() {
    for (Sprite* cloud : {cloud2, cloud3}) {
        const float x = cloud->x() - cloudSpeed;
        cloud->setX(x < -kCloudHalfWidth ? backLayer->width() + kCloudHalfWidth : x);
    }
}
