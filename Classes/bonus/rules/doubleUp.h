#pragma once

#include <cstdint>

#include "bonus/rules/chance.h"
#include "bonus/rules/playingCard.h"

// The card gamble. The outcome is drawn first and the card is then chosen to agree with it.
namespace bonus {

enum class CardBet { Red, Black, Hearts, Diamonds, Spades, Clubs };

// After this many right guesses the pot is collected.
inline constexpr int kMostGambleWins = 4;

constexpr bool isColourBet(CardBet bet) {
    return bet == CardBet::Red || bet == CardBet::Black;
}

// In percent. It falls with the player's level and with every guess already won.
[[nodiscard]] int gambleChance(CardBet bet, int expLevel, int wins);

struct GambleDraw {
    bool won = false;
    int multiplier = 1;  // Of the pot; 1 for a loss, which leaves it to be bought back.
    int suit = kHearts;
};
[[nodiscard]] GambleDraw drawGamble(CardBet bet, int expLevel, int wins, Dice dice);

// The gems that undo a lost guess.
[[nodiscard]] int buyBackPrice(int64_t pot);

}  // namespace bonus
