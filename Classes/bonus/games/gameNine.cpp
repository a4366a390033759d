/*
 * Supplies the instruments, prizes and closing show for a card matching game whose dealing and
 * turning belong to cardMatchGame. The base class is given the layout through dealCards, and the
 * overrides draw a card's instrument, dress the card and take the match. matchFound fixes the win
 * and then starts cardAnim, which pulses the matched cards, fades the cards out and lists what
 * each instrument pays. m_stake is the raised stake, and both the win and the listed prizes are
 * worked out from it.
 */
#include "bonus/games/gameNine.h"

#include <fmt/format.h>

#include <algorithm>

#include "bonus/pieces/cardSprite.h"
#include "bonus/rules/stake.h"
#include "engine/core/Random.h"
#include "shell/counters.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr const char* kCardBack = "instrument_0.png";
constexpr float kColumnPitch = 250;
constexpr float kTextScale = 0.65f;
constexpr float kFadeSeconds = 1;
constexpr float kWinSwell = 1.25f;
constexpr float kRangeBelowTop = 160;

// Instruments count from 1, as number 0 is the picture of the card's back.
std::string faceOf(int instrument) {
    return fmt::format("instrument_{}.png", instrument);
}

}  // namespace

bool gameNine::initGameNine(int64_t stake, int bonusCount) {
    setUpFrame();
    m_stake = bonus::raisedStake(stake, bonusCount);

    // The text takes instrument 1 for the lowest prize and the last instrument for the highest, so
    // the prizes have to rise in that order.
    const std::string range = fmt::format("Win {} to {} Credits!", amountText(bonus::instrumentPrize(1, m_stake)),
                                          amountText(bonus::instrumentPrize(bonus::kInstrumentCount, m_stake)));
    const ScreenLayout screen = screenLayout();
    addLabel(*this, kSilverFont, range, screen.center + Vec2{0, screen.visible.height / 2 - kRangeBelowTop},
             kTextScale);
    dealCards({.back = kCardBack, .turnSeconds = 0.6f, .columnPitch = kColumnPitch, .topRowRise = 80});
    return true;
}

int gameNine::getCardType() const {
    return bonus::drawInstrument(randomInt(1, 100));
}

void gameNine::dressCard(cardSprite& card, int type) {
    card.initCardImg(faceOf(type), kCardBack);
}

void gameNine::matchFound(int type) {
    // showPrizes needs the matched instrument later, to know which prize to swell.
    m_sameIdx = type;
    m_win = bonus::instrumentPrize(type, m_stake);
    // ClearCards lasts as long as the fade it starts, so the cards are gone before showPrizes puts
    // the instruments in the same area.
    finishWith(act::sequence(
        {act::wait(1), steps(&gameNine::cardAnim,
                             {{Step::PulseMatch, 3}, {Step::ClearCards, kFadeSeconds}, {Step::ShowPrizes, 6}})}));
}

void gameNine::cardAnim(Step step) {
    switch (step) {
        case Step::PulseMatch: pulseMatchedCards(); break;
        case Step::ClearCards:
            for (const instrumentCard& each : m_cards) {
                // Both sides are faded, so it does not matter whether a card lies open or closed.
                each.card->front().run(act::fadeOut(kFadeSeconds));
                each.card->back().run(act::fadeOut(kFadeSeconds));
            }
            break;
        case Step::ShowPrizes: showPrizes(); break;
    }
}

void gameNine::showPrizes() {
    for (int instrument = 1; instrument <= bonus::kInstrumentCount; ++instrument) {
        // Columns count from 0 and instruments from 1.
        const Vec2 place{columnX(instrument - 1, kColumnPitch), screenLayout().center.y};
        Sprite* face = addSprite(*this, faceOf(instrument), place);
        face->setOpacity(0);
        face->run(act::fadeIn(kFadeSeconds));

        const std::string prize = std::to_string(bonus::instrumentPrize(instrument, m_stake));
        Label* label = addLabel(*face, kSilverFont, prize, {face->width() / 2, -20}, kTextScale);
        label->setOpacity(0);
        // The winner swells, but never beyond its card: the outer ones touch a square screen's edges.
        const float won = std::min(1.0f, face->width() / (kWinSwell * label->width()));
        // Only the matched prize pulses, between won and 1.25 times won. For a label as wide as
        // its card, won is 1 / 1.25 = 0.8 and the peak is 1, which just fills the card.
        label->run(act::sequence(
            {act::fadeIn(kFadeSeconds), instrument == m_sameIdx ? pulse(kWinSwell * won, won, 3) : nullptr}));
    }
}
