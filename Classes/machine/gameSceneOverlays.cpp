// What opens above the reels, and when the reels may go on.
#include "bonus/cardGame.h"
#include "bonus/miniGame.h"
#include "bonus/miniGames.h"
#include "bonus/rules/playOut.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/optionLayer.h"
#include "map/buyLayer.h"
#include "online/talkData.h"
#include "shell/audio.h"
#include "shell/sceneManger.h"
#include "shell/stageAnimation.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr const char* kMiniGameEvent = "小游戏次数";

}  // namespace

void gameScene::pauseGame() {
    m_resumeAsked = false;
    m_gameLayer->paused();
}

void gameScene::resumGame() {
    m_resumeAsked = true;
    resumeWhenUncovered();
}

// Also runs every frame, for the overlay that asks first and leaves afterwards.
void gameScene::resumeWhenUncovered() {
    std::erase_if(m_pausingOverlays, [](const Ptr<Node>& overlay) { return overlay->parent() == nullptr; });
    if (!m_resumeAsked || !m_pausingOverlays.empty()) return;
    m_resumeAsked = false;
    m_gameLayer->resum();
}

void gameScene::openOverPausedReels(Node* overlay, ZOrder z) {
    pauseGame();
    m_pausingOverlays.emplace_back(addChild(overlay, z));
}

void gameScene::showSpecilly(const char* name, float seconds, Vec2 position, const char* text) {
    auto* celebration = stageAnimation::createStageAni(name, seconds, true);
    celebration->setPosition(position);
    if (text) celebration->setText(text, kGoldFont, {celebration->width() / 2 - 10, 295}, 0.5f, 4);
    openOverPausedReels(celebration, kZCelebration);
}

void gameScene::showFreeSpinTotal(int64_t amount) {
    addChild(stageAnimation::createWinDisplay(amount, true), kZFreeSpinTotal)->setTag(kTagFreeSpinTotal);
}

void gameScene::startSmallGame(int machine, int bonusCount, int stake) {
    talkData::getInstance()->onEventParam(kMiniGameEvent);
    openSideGame(createMiniGame(machine, stake, bonusCount));
}

void gameScene::playSmallGameOut(int machine, int bonusCount, int stake) {
    talkData::getInstance()->onEventParam(kMiniGameEvent);
    const int64_t win = bonus::playMiniGameOut(machine, bonusCount, stake, engine::randomInt);
    setAddGold(win);
    reportMiniGameWin(machine, win);
}

void gameScene::startCardGames(int64_t stake) {
    talkData::getInstance()->onEventParam("卡牌游戏次数");
    playClick();
    showCardGameBut(false);
    // A loss comes off the label at once, so the label must have the whole win first.
    finishCounting();
    openSideGame(cardGame::createMe(stake));
}

void gameScene::openSideGame(Node* game) {
    stopAutoRun();
    if (!game) {
        logLine("no game to open over the machine");
        resumGame();
        return;
    }
    game->setTag(kTagSideGame);
    openOverPausedReels(game, kZPopup);
}

void gameScene::showBuyLayer(int type) {
    if (childByTag(kTagShop)) return;
    addChild(buyLayer::createShop(static_cast<buyLayer::buyShopType>(type)), kZPopup)->setTag(kTagShop);
}

void gameScene::showOption() {
    // The way to the map would throw away a win, or dodge a loss, that the game has already decided.
    if (childByTag(kTagSideGame)) return;
    // During free spins the last win is the total that their end will show.
    if (m_gameLayer->isFreeSpin()) {
        finishCounting();
    } else {
        stopUpdateGold();
    }
    playClick();
    openOverPausedReels(optionLayer::create(), kZPopup);
}

void gameScene::leaveToMap() {
    m_gameLayer->playOut();
    stopUpdateGold();
    sceneManger::startNextScene(sceneManger::kMap);
}
