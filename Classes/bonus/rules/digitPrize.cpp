#include "bonus/rules/digitPrize.h"

#include <algorithm>

#include "shell/gameData.h"

namespace bonus {

namespace {

constexpr int kLowDigits = 5;
constexpr int kFirstWeightedPlace = 100'000;
constexpr int kBase = 10;

// A row of zeros is usable: no digit claims a roll, so the place shows 0.
bool isUsable(const std::vector<int>& weights) {
    return !weights.empty() && std::ssize(weights) <= kBase && std::ranges::min(weights) >= 0;
}

}  // namespace

std::optional<int64_t> drawDigitPrize(int digits, Dice lowDice, Dice weightDice) {
    int64_t prize = lowDice(1, kFirstWeightedPlace - 1);
    int64_t place = kFirstWeightedPlace;
    for (int row = 0; row < digits - kLowDigits; ++row, place *= kBase) {
        const std::vector<int>& weights = gameData::getInstance()->getSlotsGameCfg(row);
        if (!isUsable(weights)) return std::nullopt;
        // The running weight must be above the roll. A roll that no digit claims gives 0.
        const size_t digit = pickWeighted(weights, weightDice(1, 100) + 1);
        if (digit < weights.size()) prize += static_cast<int64_t>(digit) * place;
    }
    return prize;
}

}  // namespace bonus
