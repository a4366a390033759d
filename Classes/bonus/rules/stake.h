#pragma once

#include <algorithm>
#include <cstdint>

// What a fourth and a fifth bonus symbol are worth. More than five pay as five.
namespace bonus {

constexpr int extraSymbols(int bonusCount) {
    return std::clamp(bonusCount - 3, 0, 2);
}

// Once, twice or three times the bet: the stake of most games.
constexpr int64_t raisedStake(int64_t bet, int bonusCount) {
    return bet * (1 + extraSymbols(bonusCount));
}

// 1, 2 or 4, for the games that double with each extra symbol.
constexpr int doublingFactor(int bonusCount) {
    return 1 << extraSymbols(bonusCount);
}

}  // namespace bonus
