#include "bonus/rules/numberReels.h"

#include <array>

#include "bonus/rules/stake.h"
#include "shell/counters.h"

namespace bonus {

namespace {

constexpr std::array kBandChances{50, 30, 20};
// In bets, with three bonus symbols. Each band starts where the one before ends, and the first at one bet.
constexpr std::array kBandTops{10, 30, 40};

int64_t bandTop(size_t band, int64_t bet, int bonusCount) {
    return bet * kBandTops.at(band) * doublingFactor(bonusCount);
}

}  // namespace

PrizeRange announcedRange(int64_t bet, int bonusCount) {
    return {bandTop(0, bet, bonusCount), bandTop(kBandTops.size() - 1, bet, bonusCount)};
}

int64_t drawNumber(int64_t bet, int bonusCount, Dice dice) {
    const size_t band = pickWeighted(kBandChances, dice(1, 100));
    const int64_t low = band == 0 ? bet : bandTop(band - 1, bet, bonusCount);
    return low + dice(0, clampToInt(bandTop(band, bet, bonusCount) - low));
}

}  // namespace bonus
