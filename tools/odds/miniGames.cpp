#include "tools/odds/miniGames.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "machine/rules/awards.h"
#include "shell/gameRecords.h"

namespace odds {

// Reckons with each game's mean prize.
int64_t playMiniGame(int machine, int bonusSymbols, int bet) {
    constexpr std::array<double, kMachineCount> kMeanBets{18, 18.2, 32.2, 18, 19, 18, 24.5, 18, 15.7, 18, 18};
    const int extraSymbols = std::min(bonusSymbols - rules::kFeatureSymbols, 2);
    const bool doublesPerSymbol = machine >= 5 && machine <= 7;
    const int factor = doublesPerSymbol ? 1 << extraSymbols : 1 + extraSymbols;
    return std::llround(kMeanBets[machine - 1] * factor * bet);
}

}  // namespace odds
