/*
 * Carries a mini-game from its backdrop to the return to the machine. Normally finishWith plays
 * the closing show, showWinGold puts the celebration over the hidden game, and gameOver pays and
 * removes it after a delay. A bad table skips straight to gameOver with m_win still 0.
 */
#include "bonus/miniGame.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "machine/gameScene.h"
#include "online/talkData.h"
#include "shell/audio.h"
#include "shell/resousManager.h"
#include "shell/sceneAssets.h"
#include "shell/stageAnimation.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 0.5f;

}  // namespace

void miniGame::setUpFrame() {
    swallowTouches();
    addBackdrop(*this, miniGameImage(fmt::format("res/smallback_{}.jpg", m_number)));
}

void miniGame::closeForBadTable(const std::string& file) {
    logLine("mini-game %d closes: %s is missing or unusable", m_number, file.c_str());
    tellPlayer(
        "The bonus game could not be opened: some of its game files are damaged. It pays nothing, and the "
        "machine plays on.");
    m_enabled = false;
    setVisible(false);
    // Put off, since the set-up is still running and the caller has yet to receive the game and
    // add it.
    once(0, &miniGame::gameOver);
}

void miniGame::payNow(int64_t amount) {
    m_paid = true;
    if (gameScene* machine = gameScene::getInstace()) machine->setAddGold(amount);
}

void miniGame::finishWith(const ActionPtr& show) {
    run(act::sequence({show, act::call([this] { showWinGold(); })}));
}

void miniGame::showWinGold() {
    // A second call would add another celebration, report the win twice and schedule a second
    // close.
    if (std::exchange(m_winShown, true)) return;
    m_enabled = false;
    playSoundIfOn("sound/coins-drop");
    hideBehindWin(*this, stageAnimation::createWinDisplay(m_win, true, m_winFadeIn, m_winShift));
    once(stageAnimation::kWinDisplaySeconds, &miniGame::gameOver);
    reportMiniGameWin(m_number, m_win);
}

void miniGame::gameOver(float /*seconds*/) {
    if (!m_paid) payNow(m_win);
    returnToMachine(*this);
}

ActionPtr pulse(float larger, float normal, unsigned times) {
    const ActionPtr beat = act::sequence(
        {act::scaleTo(kPulseSeconds, larger, ease::sineInOut), act::scaleTo(kPulseSeconds, normal, ease::sineInOut)});
    return times == kForever ? act::forever(beat) : act::repeat(beat, times);
}

void hideBehindWin(Node& game, Node* winDisplay) {
    constexpr int kZUnderControls = 1;
    // Added to the parent, not to the game, or it would vanish with the game on the next line.
    game.parent()->addChild(winDisplay, kZUnderControls);
    game.setVisible(false);
}

void reportBonusWin(const std::string& item, int64_t amount) {
    // One win goes out under three names: the overall output, the game's own item and the coins.
    for (const char* name : {"总产出金币", item.c_str(), "金币"}) reportGain(name, amount);
}

void reportMiniGameWin(int machine, int64_t amount) {
    reportBonusWin(fmt::format("小游戏{}赢得金币", machine), amount);
}

void returnToMachine(Node& game) {
    // The game leaves the stage before its resources are released, and the reels go on last.
    game.removeFromParent();
    resousManager::getInstace()->removeCardGameRes();
    if (gameScene* machine = gameScene::getInstace()) machine->resumGame();
}
