#pragma once

#include <cstdint>

namespace odds {

// The credits that a sensible player takes from the machine's mini-game.
int64_t playMiniGame(int machine, int bonusSymbols, int bet);

}  // namespace odds
