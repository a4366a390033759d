/*
 * Carries a gamble from the guess to the way out. A guess is drawn and saved at once, then the
 * card turns, and only afterwards do the pot, the next card or the buy-back offer follow. The
 * phase decides which touches count, so each step must set it before it waits for an animation or
 * an answer. Saving credits and showing them are separate steps, and the ways out meet in
 * closeAfter.
 */
#include "bonus/cardGame.h"

#include <fmt/format.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/miniGame.h"
#include "bonus/pieces/cardSheet.h"
#include "bonus/pieces/cardSprite.h"
#include "bonus/pieces/gemOffer.h"
#include "machine/gameScene.h"
#include "online/talkData.h"
#include "shell/Dialog.h"
#include "shell/audio.h"
#include "shell/counters.h"
#include "shell/levelData.h"
#include "shell/stageAnimation.h"
#include "shell/stageTools.h"

using namespace engine;

namespace {

constexpr float kRevealSeconds = 0.7f;
constexpr float kQuickCloseSeconds = 0.1f;
constexpr float kWinCloseSeconds = 5;
constexpr float kLostCardScale = 0.65f;
constexpr float kLostCardGap = 12;  // Between it and the dialog.

// Saved and shown at once, without counting and without touching the last win.
void changeCredits(int64_t amount) {
    saveCredits(amount);
    gameScene::getInstace()->setGold(amount);
}

}  // namespace

// ---- Play

void cardGame::buttonPressed(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || m_phase != Phase::Choosing) return;
    // Set first, so that a second touch during the turn cannot draw again.
    m_phase = Phase::Busy;

    const auto bet = static_cast<bonus::CardBet>(sender.tag());
    m_draw = bonus::drawGamble(bet, levelData::getInstace()->getExpLevel(), m_wins, ZYL_Helper::rndInt);
    // Comes after the draw, which takes the wins before this guess, and before saveOutcome, which
    // compares the new count with the limit.
    if (m_draw.won) setPlayCount(1);
    const char* kind = bonus::isColourBet(bet) ? "2x" : "4x";
    talkData::getInstance()->onEventParam(fmt::format("点击{}", kind));
    talkData::getInstance()->onEventParam(fmt::format("{}{}", kind, m_draw.won ? "中奖" : "没中奖"));
    saveOutcome();

    resetCardImage(m_draw.suit);
    m_card->openCard();
    playSoundIfOn("sound/deal_card");
    once(kRevealSeconds, &cardGame::afterOpen);
}

void cardGame::resetCardImage(int suit) {
    m_card->setNewCard(cardFrame({suit, ZYL_Helper::rndInt(bonus::kAce, bonus::kKing)}));
}

// Before the card turns, so that quitting meanwhile changes nothing.
void cardGame::saveOutcome() {
    if (!m_draw.won) {
        // Capped at the credits left: with a stake of 500 and 300 left, 300 are taken, and a
        // buy-back returns the same 300.
        m_taken = std::min(m_stake, levelData::getInstace()->getGold());
        saveCredits(-m_taken);
        talkData::getInstance()->onUsed("金币", clampToInt(m_taken));
    } else if (m_wins == bonus::kMostGambleWins) {
        // The pot is not multiplied until the card has turned, so the multiplier is applied here.
        // With a stake of 100, a pot of 800 and a doubling, 1500 are saved. Earlier wins are saved
        // only when collected.
        payWin(m_pot * m_draw.multiplier - m_stake);
    }
}

void cardGame::afterOpen() {
    if (m_draw.won) {
        runAnimation();
        playSoundIfOn("sound/double-win-win");
        return;
    }
    m_phase = Phase::Lost;
    // Only the display; saveOutcome has already saved the loss.
    gameScene::getInstace()->setGold(-m_taken);
    showOver();
}

void cardGame::runAnimation() {
    setGold(m_draw.multiplier);
    moveCardToHistory();
    if (m_wins < bonus::kMostGambleWins) {
        createCard();
    } else {
        // Reached after the last allowed win, whose gain saveOutcome has saved, so it is shown
        // here without another payWin.
        showWinGold();
    }
}

void cardGame::setGold(int multiplier) {
    m_pot *= multiplier;
    m_potLabel->setText(amountText(m_pot));
}

// ---- Ways out

void cardGame::showOver() {
    playSoundIfOn("sound/double-win-fail");
    const std::string question =
        fmt::format("Do you want to keep your credits with {} gems?", amountText(bonus::buyBackPrice(m_pot)));
    Dialog* offer = askForGems(*this, question, 160, kTagGiveUp, kTagKeep, kZDialog);
    offer->addSprite("dialog1lost.png", {320, 210}, 1);
    // The dialog covers the card the moment it has turned, so a copy lies beside it, clear of the pot above.
    Sprite* lostCard = offer->addSprite(m_card->front().frameName(), {}, kLostCardScale);
    lostCard->setPosition({-kLostCardGap - lostCard->boundingBox().width / 2, lostCard->parent()->height() / 2});
    offer->setCallbackFunc(this, &cardGame::buttonOkCancel);
    offer->closeCallback = [this](Object*) { closeAfter(kQuickCloseSeconds); };
}

void cardGame::buttonOkCancel(Node* sender) {
    // Each button counts in one phase only, so a late tap after the phase has moved on does
    // nothing.
    if (m_phase == Phase::Choosing && sender->tag() == kTagCollect) collect();
    if (m_phase == Phase::Lost && sender->tag() == kTagKeep) buyBack();
    if (m_phase == Phase::Lost && sender->tag() == kTagGiveUp) giveUp();
}

void cardGame::collect() {
    if (m_wins > 0) {
        // The player still holds the stake, so only the rest is added: a stake of 100 doubled
        // twice pays 300.
        payWin(m_pot - m_stake);
        showWinGold();
    } else {
        closeAfter(kQuickCloseSeconds);
    }
}

void cardGame::buyBack() {
    // The same price as in the question, because the pot does not change while the offer stands.
    const int price = bonus::buyBackPrice(m_pot);
    if (!spendGems(price)) {
        const auto offerAgain = [this] { showOver(); };
        // The phase stays Lost, so the offer that returns after the shop can still be answered.
        addGemShop(*this, levelData::kFromCardGamble, kZShop, {.closed = offerAgain, .bought = offerAgain});
        return;
    }
    talkData* analytics = talkData::getInstance();
    analytics->onPurchase("卡牌消耗钻石", price, 0);
    analytics->onUsed("钻石", price);
    changeCredits(m_taken);
    reportGain("金币", m_taken);
    // Pushing the played card into the history turns Busy into Choosing, so Lost must not remain
    // here.
    m_phase = Phase::Busy;
    runAnimation();
}

void cardGame::giveUp() {
    talkData::getInstance()->onPurchase("卡牌游戏消耗金币", clampToInt(m_stake), 0);
    gameScene::getInstace()->resetAddGold();
    closeAfter(kQuickCloseSeconds);
}

void cardGame::payWin(int64_t gain) {
    saveCredits(gain);
    reportBonusWin("卡牌游戏赢得金币", gain);
}

void cardGame::showWinGold() {
    const int64_t gain = m_pot - m_stake;
    stageTools::stopBackMusic(true);
    gameScene::getInstace()->showSavedWin(gain);
    playSoundIfOn("sound/fx-congratulation");
    hideBehindWin(*this, stageAnimation::createWinDisplay(gain, true));
    closeAfter(kWinCloseSeconds);
}

void cardGame::closeAfter(float seconds) {
    // Blocks further guesses and collecting while the delay runs.
    m_phase = Phase::Closing;
    once(seconds, &cardGame::removeSelf);
}

void cardGame::removeSelf() {
    stageTools::stopBackMusic(true);
    returnToMachine(*this);
}
