// From the request for a spin to the stop of its last reel.
#include <fmt/format.h>

#include "ZYLILE/core/ZYL_Helper.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/nodeSprite.h"
#include "machine/rules/awards.h"
#include "map/buyLayer.h"
#include "online/talkData.h"
#include "shell/levelData.h"
#include "shell/sceneManger.h"

using namespace engine;

namespace {

// Shorter than kResultDelay, so a quick stop asked for just before the last reel stops has run by
// the time the result is settled. A much longer delay could reach into the next spin.
constexpr float kQuickStopDelay = 0.3f;
constexpr float kResultDelay = 0.5f;

}  // namespace

bool gameLayer::startMove() {
    // Refused before anything is cleared, so the lines on show stay.
    if (isPaused() || expPending) return false;
    clearLineVector();
    if (spinning) {
        requestQuickStop();
        return false;
    }
    // Free spins need no credits. Credits equal to the bet are enough.
    if (!freeSpin && levelData::getInstace()->getGold() < bet()) {
        refuseForLackOfCredits();
        return false;
    }
    beginSpin();
    return true;
}

void gameLayer::startAutoMove(float /*seconds*/) {
    startMove();
}

void gameLayer::buttonPressed(Node& sender) {
    if (sender.tag() == gameScene::kTagSpin) startMove();
}

void gameLayer::requestQuickStop() {
    // Only the first request sets the timer. Once the last reel has stopped there is nothing left
    // to hurry. resetReelState clears the request for the next spin.
    if (!stopRequested && !reelStopped[shape().reels - 1]) once(kQuickStopDelay, &gameLayer::delayStopMove);
    stopRequested = true;
}

void gameLayer::refuseForLackOfCredits() {
    levelData& player = *levelData::getInstace();
    gameScene::getInstace()->stopAutoRun();
    if (player.getGuideOn() == 1) {
        player.resetData();
        sceneManger::startNextScene(sceneManger::kDigitBonus);
    } else {
        gameScene::getInstace()->showBuyLayer(buyLayer::credits);
        player.buyFrom = levelData::kFromMapOrMachine;
    }
    playSound("sound/fx-lock");
}

void gameLayer::beginSpin() {
    // What the last spin left waiting would stop this one early.
    cancel(&gameLayer::setStopRunExp);
    cancel(&gameLayer::playOn);

    gameScene& scene = *gameScene::getInstace();
    if (!freeSpin) scene.stopUpdateGold();
    playSound("sound/fx-spin");
    scene.setShowMessage(freeSpin ? "" : fmt::format("Playing {} lines - Good luck!", shape().lineCount));
    spinning = timing = true;
    scene.startMoveNode();
    talkData::getInstance()->onEventParam("游戏次数");
    talkData::getInstance()->onLevelBegin(std::to_string(levelData::getInstace()->getExpLevel()));

    // Decides the outcome before a symbol moves, because resetRunTile draws every new symbol from
    // it.
    setRanPeiLv();
    // A free spin takes no bet but earns the same experience as a paid one.
    seAddtNeedExp(bet());
    // Bottom first: a symbol that comes back at the top is placed before the one below it has moved on.
    for (const auto& reel : reelSymbols) {
        for (nodeSprite* symbol : reel) symbol->startRun();
    }
    setUseCardGame(false);
}

void gameLayer::setGold(int delta) {
    levelData& player = *levelData::getInstace();
    player.setGold(player.getGold() + delta);
    gameScene::getInstace()->setGold(delta);
}

void gameLayer::setRanPeiLv() {
    // The bet is taken first, so the decision below sees the credits after it: 1000 credits at a
    // bet of 50 are passed on as 950.
    if (!freeSpin) setGold(-bet());
    talkData::getInstance()->onUsed("金币", bet());
    talkData::getInstance()->onPurchase("游戏消耗金币", bet(), 0);
    gameScene::getInstace()->checkForSpecialSale();

    const levelData& player = *levelData::getInstace();
    const rules::PlayerState state{.credits = player.getGold(),
                                   .level = player.getExpLevel(),
                                   .betIndex = player.getLevelGoldIndex(),
                                   .playTimeBonus = playTimeBonus,
                                   .luckLevel = player.getWeightLevel(),
                                   .luckSpins = player.getWeightCount()};
    outcome = rules::decideSpin(tables, rules::chancesFor(tables, tuning, state), ZYL_Helper::rndInt);
}

bool gameLayer::isRemove(nodeSprite* symbol) const {
    const float before = symbol->y();
    // Moves the symbol in any case. The answer rests on the height before the move, so a symbol
    // that crosses the limit is reported one frame later.
    symbol->setY(before - reelSpeed * frameDelta);
    // The bottom cell of the first reel sets the limit for all reels.
    const initTile& bottom = cells[0].front();
    return before <= bottom.position.y - bottom.size.height;
}

// Takes the symbol out of its reel and puts it back on top as a new one. The place is measured
// from the symbol now on top, which keeps the spacing even when frames take unequal time.
void gameLayer::spriteVectorRemove(nodeSprite* symbol) {
    const int reel = symbol->getLine();
    symbol->stopRun();
    std::erase(reelSymbols[reel], symbol);
    spare = symbol;
    resetRunTile(getLineLast(reel)->position() + Vec2{0, rules::kScrollSpacing}, reel);
}

void gameLayer::resetRunTile(Vec2 position, int reel) {
    // stacks holds one entry for each reel, so a stack begun on one reel continues there.
    const rules::Symbol drawn = rules::drawSymbol(shape(), outcome, reel, stacks[reel], ZYL_Helper::rndInt);
    // Needs a spare, which spriteVectorRemove has just set. The node is reused, so whatever its
    // last symbol left behind, such as its marks, line indexes and effects, has to be reset below.
    nodeSprite* symbol = std::exchange(spare, nullptr);
    symbol->setType(drawn.type);
    symbol->setWild(drawn.type == shape().wild());
    symbol->setWildIndex(drawn.wildPiece);
    symbol->setNumIcon(drawn.type <= shape().letterTypes);
    symbol->setWildAni(false);
    symbol->setLine(reel);
    // Its real row is known only when stopReel sets it.
    symbol->setIndex(0);
    symbol->setAround(false);
    symbol->stopAround();
    symbol->clearShowIndex();
    symbol->setPosition(position);
    symbol->setImage(rules::symbolFrame(shape(), drawn));
    symbol->resetNode();
    if (drawn.type == shape().experience()) symbol->setExpLabel(bet());
    symbol->startRun();
    // Added at the end, which keeps the reel in order from bottom to top; stopReel takes the
    // position in the list as the row.
    reelSymbols[reel].push_back(symbol);
}

void gameLayer::stopMove() {
    timing = false;
    moveTimer = 0;
}

// The first reel has none: update times it.
auto gameLayer::stopTimerOf(int reel) -> void (gameLayer::*)(float) {
    constexpr std::array timers{&gameLayer::stopMove2, &gameLayer::stopMove3, &gameLayer::stopMove4,
                                &gameLayer::stopMove5};
    // Valid from the second reel on: reel 1 takes the first entry, stopMove2.
    return timers[reel - 1];
}

void gameLayer::stopReel(int reel) {
    // A reel may be reached by its timer and by a quick stop, but is stopped once.
    if (reelStopped[reel]) return;
    reelStopped.set(reel);
    // Before the loop, so that the symbols counted for anticipation are the ones that stay.
    if (reel == rules::kGuardedReel && !outcome.winSpin) guardAgainstWin();

    const bool laterReelsPossible = reel < kMaxReels - 1;
    // Includes the symbol above the window: with 3 rows, rows 0 to 3 are put in place.
    for (int row = 0; row <= shape().rows; ++row) {
        nodeSprite& symbol = *reelSymbols[reel][row];
        symbol.stopRun();
        symbol.stopAllActions();
        symbol.setPosition(cells[reel][row].position);
        symbol.setIndex(row);
        symbol.stopRunAni();
        if (laterReelsPossible && !anticipation) chickBounsFree(symbol.getType(), row);
    }
    if (!quickStop) playSound("sound/reel-stop");

    if (reel + 1 == shape().reels) {
        // The last reel leads to the result. Each earlier one times the next, so the reels stop in
        // a chain, and more slowly under anticipation.
        once(kResultDelay, &gameLayer::stopMoveReset);
    } else {
        once(anticipation ? rules::kSuspenseStopSeconds : rules::kStopSeconds, stopTimerOf(reel + 1));
    }
}

void gameLayer::guardAgainstWin() {
    // Taken once, so every row is checked against the symbols as they stood before any was
    // replaced.
    const rules::Grid types = grid();
    for (int row = 0; row < shape().rows; ++row) {
        nodeSprite& symbol = *reelSymbols[rules::kGuardedReel][row];
        const int type = rules::guardedType(shape(), types, symbol.getType());
        if (type == symbol.getType()) continue;
        symbol.setType(type);
        symbol.setImage(rules::symbolFrame(shape(), {type}));
    }
}

void gameLayer::chickBounsFree(int type, int row) {
    // The symbol above the window is not seen and does not count.
    if (row >= shape().rows) return;
    if (type == shape().bonus()) ++bonusSeen;
    if (type == shape().scatter()) ++scatterSeen;
    if (rules::isSuspense(scatterSeen, bonusSeen)) {
        // The speed is shared, so all reels still running slow down together. resetReelState
        // restores it.
        reelSpeed = rules::kSuspenseSpeed;
        anticipation = true;
    }
}

void gameLayer::stopMoveLine(int reel) {
    quickStop = true;
    // Stopping the reel before has just set this timer. Left waiting, it could stop the reel in
    // the next spin.
    if (reel > 0) cancel(stopTimerOf(reel));
    stopReel(reel);
}

void gameLayer::delayStopMove(float /*seconds*/) {
    // Ends the timing of the first reel, which may not have stopped yet.
    stopMove();
    // Left to right, since the last reel sets off the result.
    for (int reel = 0; reel < shape().reels; ++reel) {
        if (!reelStopped[reel]) stopMoveLine(reel);
    }
}

// Giving the bet back instead would let the player walk away from reels that look bad.
void gameLayer::playOut() {
    playingOut = true;
    // Asked anew each time, because finishing a spin can win a mini-game or more free spins. The
    // mini-game comes before the next spin, whose result would overwrite bonusCount.
    while (spinning || isBonusGameDue() || freeSpinsLeft > 0) {
        if (spinning) {
            finishSpinAtOnce();
        } else if (isBonusGameDue()) {
            playSmallGameOut();
        } else {
            // beginSpin is called without startMove, so its clean-up is done here. Otherwise
            // lineTotal would still hold the last win and pay it again.
            endPresentations();
            clearLineVector();
            beginSpin();
            setAutoCount(-1);
        }
    }
    playingOut = false;

    // Credits what the count-up had still to bring: 100 pending with 30 counted leaves 70.
    setExp(pendingExp - countedExp);
    endExpCount();
}

void gameLayer::finishSpinAtOnce() {
    // Enough to push out the old symbols, and what is left of a stack from the spin before.
    const int scrolled = shape().rows + 1 + shape().wildPieces;
    // With 3 rows and stacks of 4 pieces, 8 symbols pass on each running reel. A reel that has
    // stopped keeps what it shows.
    for (int reel = 0; reel < shape().reels; ++reel) {
        for (int count = 0; count < scrolled && !reelStopped[reel]; ++count) {
            spriteVectorRemove(reelSymbols[reel].front());
        }
    }
    cancel(&gameLayer::delayStopMove);
    // Called directly in place of the timer. Reels that had already stopped are passed over.
    delayStopMove(0);
    // The last reel's stop has set this timer. It is cancelled and the result settled here, so
    // that the spin pays once.
    cancel(&gameLayer::stopMoveReset);
    stopMoveReset(0);
}
