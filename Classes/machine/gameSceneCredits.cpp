// The credits, bet and win labels. Payouts are saved at once; the labels catch up a step a frame.
#include "engine/nodes/Label.h"
#include "machine/gameScene.h"
#include "shell/audio.h"
#include "shell/counters.h"
#include "shell/levelData.h"
#include "shell/spurtCoinLayer.h"
#include "shell/ui.h"

namespace {

// The characters that each box holds at full size.
constexpr int kCreditsRoom = 10;
constexpr int kBetRoom = 8;
constexpr int kWinRoom = 9;

}  // namespace

void gameScene::setAddGold(int64_t amount) {
    saveCredits(amount);
    showSavedWin(amount);
}

// These setters add to what is there, so two payouts in a row are counted up as one sum. That is
// also why the values are cleared elsewhere by passing their negative.
void gameScene::showSavedWin(int64_t amount) {
    levelData& player = *levelData::getInstace();
    player.setGoldCountSpe(amount);
    player.setWinGold(amount);
    player.setAddGoldCountSpe(amount);
}

void gameScene::setGold(int64_t delta) {
    m_shownGold += delta;
    showAmount(*m_creditsLabel, m_shownGold, kCreditsRoom);
}

void gameScene::setPeilvGold(int bet) {
    showAmount(*m_betLabel, bet, kBetRoom);
}

// Adds to the running win and shows the total, so an amount of 0 just redraws the label.
void gameScene::showAddGold(int64_t amount) {
    levelData& player = *levelData::getInstace();
    player.setAddOnceGold(amount);
    showAmount(*m_winLabel, player.getAddOnceGold(), kWinRoom);
}

void gameScene::resetAddGold() {
    levelData& player = *levelData::getInstace();
    player.setWinGold(-player.getWinGold());
    player.resetAddOnceGold();
    showAddGold(0);
    showCardGameBut(false);
}

void gameScene::updateGold() {
    if (const int64_t step = takePendingCreditsStep()) setGold(step);
}

// What leaves the pending win goes onto the label, so their sum stays the same: with 100 pending,
// a step of 10 leaves 90.
void gameScene::updateAddGold() {
    levelData& player = *levelData::getInstace();
    if (const int64_t step = countUpStep(player.getAddGoldCountSpe())) {
        player.setAddGoldCountSpe(-step);
        showAddGold(step);
    }
}

// Both amounts are read before they are cleared, then put on the labels in one go.
void gameScene::finishCounting() {
    levelData& player = *levelData::getInstace();
    const int64_t credits = player.getGoldCountSpe();
    const int64_t win = player.getAddGoldCountSpe();
    player.setGoldCountSpe(-credits);
    player.setAddGoldCountSpe(-win);
    setGold(credits);
    showAddGold(win);
}

// The order matters: resetting first would let the rest of the count land on a win label that had
// just been cleared.
void gameScene::stopUpdateGold() {
    finishCounting();
    resetAddGold();
}

void gameScene::showGoldSpecilly() {
    m_coinLayer->startSpurtCoin();
    playSoundIfOn("sound/fx-coin-add");
}
