#pragma once

#include <cstdint>

#include "bonus/rules/chance.h"

namespace bonus {

// The credits that a sensible player takes from the machine's mini-game: what the odds count with, and what a
// player who leaves the machine before playing it is paid.
[[nodiscard]] int64_t playMiniGameOut(int machine, int bonusSymbols, int bet, Dice dice);

}  // namespace bonus
