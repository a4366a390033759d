/*
 * Settles one guess of the card gamble and prices its undoing. drawGamble rolls against
 * gambleChance first, then draws a suit from the winning or losing side of the bet's row in
 * kFaces, so card and outcome cannot disagree.
 */
#include "bonus/rules/doubleUp.h"

#include <algorithm>
#include <array>

#include "shell/counters.h"

namespace bonus {

namespace {

constexpr int kLastEasedLevel = 20;
constexpr int64_t kCreditsPerGem = 100'000;

struct Suits {
    int first;
    int last;
};
struct Faces {
    Suits winning;
    Suits losing;
};
// In the order of CardBet.
constexpr std::array<Faces, 6> kFaces{{
    {{kHearts, kDiamonds}, {kClubs, kSpades}},
    {{kClubs, kSpades}, {kHearts, kDiamonds}},
    {{kHearts, kHearts}, {kDiamonds, kSpades}},
    {{kDiamonds, kDiamonds}, {kClubs, kSpades}},
    {{kSpades, kSpades}, {kHearts, kClubs}},
    {{kClubs, kClubs}, {kHearts, kDiamonds}},
}};

int drawSuit(Suits suits, Dice dice) {
    return suits.first == suits.last ? suits.first : dice(suits.first, suits.last);
}

}  // namespace

int gambleChance(CardBet bet, int expLevel, int wins) {
    // Levels from 20 up count as 20, so the bonus never turns negative. A colour bet at level 1
    // has 35 + 19 = 54 percent, and 49 after one win.
    const int levelsToGo = kLastEasedLevel - std::min(expLevel, kLastEasedLevel);
    return isColourBet(bet) ? 35 + levelsToGo - 5 * wins : 20 + levelsToGo / 2 - 2 * wins;
}

GambleDraw drawGamble(CardBet bet, int expLevel, int wins, Dice dice) {
    const Faces& faces = kFaces.at(static_cast<size_t>(bet));
    if (dice(1, 100) > gambleChance(bet, expLevel, wins)) return {.suit = drawSuit(faces.losing, dice)};
    return {.won = true, .multiplier = isColourBet(bet) ? 2 : 4, .suit = drawSuit(faces.winning, dice)};
}

int buyBackPrice(int64_t pot) {
    // Rounds up: a pot of 100,000 costs 1 gem, 100,001 costs 2.
    return clampToInt((pot + kCreditsPerGem - 1) / kCreditsPerGem);
}

}  // namespace bonus
