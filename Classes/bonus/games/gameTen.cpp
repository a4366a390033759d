/*
 * Turns flowerTable rows into a pair-matching game. The set-up loads the table, scales its prizes
 * to the stake and deals; a card's type is a row index, drawn by a roll of 1 to 100, and that
 * index picks both picture and prize.
 */
#include "bonus/games/gameTen.h"

#include <fmt/format.h>

#include "bonus/pieces/cardSprite.h"
#include "bonus/rules/stake.h"
#include "engine/core/Random.h"
#include "shell/counters.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr const char* kCardBack = "ten7.png";
constexpr float kTurnSeconds = 1;
constexpr float kWinDelay = 4.5f;
constexpr float kPrizeWidth = 120;

}  // namespace

bool gameTen::initGameTen(int64_t stake, int bonusCount) {
    setUpFrame();
    m_table = bonus::loadFlowerTable();
    if (m_table.empty()) {
        closeForBadTable(bonus::kFlowerTable);
        return false;
    }
    // dressCard and matchFound read this by type, so it is filled before the deal.
    m_prizes = bonus::prizesOf(m_table, bonus::raisedStake(stake, bonusCount));
    dealCards({.back = kCardBack, .turnSeconds = kTurnSeconds, .columnPitch = 240, .topRowRise = 100});
    return true;
}

int gameTen::getCardType() const {
    return static_cast<int>(bonus::drawRow(m_table, randomInt(1, 100)));
}

void gameTen::dressCard(cardSprite& card, int type) {
    card.initCardImg(fmt::format("ten{}.png", type + 1), kCardBack);
    Label* prize = BitmapLabel::create(kWhiteFont, amountText(m_prizes[type]));
    fitToWidth(*prize, kPrizeWidth);
    card.addObj(cardSprite::kTagFront, prize);
}

void gameTen::matchFound(int type) {
    m_win = m_prizes[type];
    // The pulse starts after 1 second and the celebration after 4.5, which leaves the pair 3.5
    // seconds on show.
    once(kTurnSeconds, &gameTen::cardAnim);
    finishWith(act::wait(kWinDelay));
}
