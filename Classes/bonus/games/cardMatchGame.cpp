/*
 * Deals a grid of face-down cards and turns one at each accepted press. A card's kind is drawn
 * only as it turns, then goes to m_match; once enough are alike, touches are shut off and the
 * derived game's matchFound takes over. Card and button find each other by index, counted row by
 * row.
 */
#include "bonus/games/cardMatchGame.h"

#include <algorithm>

#include "bonus/pieces/cardSprite.h"
#include "shell/audio.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr int kRows = 3;
constexpr int kColumns = 4;
constexpr float kRowPitch = 170;

}  // namespace

float cardMatchGame::columnX(int column, float pitch) {
    // The middle of four columns is 1.5, so column 0 lies 1.5 pitches left of the centre and
    // column 3 as far right. Whole-number division would shift the grid.
    return screenLayout().center.x + (column - (kColumns - 1) / 2.0f) * pitch;
}

void cardMatchGame::dealCards(const Deal& deal) {
    const float topRowY = screenLayout().center.y + deal.topRowRise;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            cardSprite* card = addChild(cardSprite::create(deal.back, deal.back, cardSprite::kHalfTurnIn,
                                                           cardSprite::kHalfTurnAway, deal.turnSeconds));
            card->setPosition(columnX(column, deal.columnPitch), topRowY - kRowPitch * row);
            const int index = row * kColumns + column;
            addButton(*card, deal.back, {}, index, this, &cardMatchGame::buttonPressed)->setOpacity(0);
            m_cards.push_back({.card = card, .index = index});
        }
    }
    m_enabled = true;
}

void cardMatchGame::buttonPressed(Button& sender, TouchPhase phase) {
    const auto chosen = std::ranges::find(m_cards, sender.tag(), &Card::index);
    // An open card is refused, as a second press would draw its kind anew and count it twice.
    if (!accepts(phase) || chosen == m_cards.end() || chosen->card->isOpen()) return;
    chosen->type = getCardType();
    dressCard(*chosen->card, chosen->type);
    playSoundIfOn("sound/deal_card");
    chosen->card->openCard();

    m_match.turn(chosen->type);
    if (!checkSame()) return;
    m_enabled = false;
    matchFound(chosen->type);
}

void cardMatchGame::pulseMatchedCards() {
    for (const Card& each : m_cards) {
        // Before a match matchedKind is empty and equals no type, so nothing pulses.
        if (each.type != m_match.matchedKind()) continue;
        each.card->setZOrder(1);  // Swollen, it overlaps the rows above and below.
        each.card->run(pulse(1.25f, 1, 3));
    }
}
