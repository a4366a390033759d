#pragma once

#include <cstdint>

#include "bonus/rules/chance.h"

// The number reels: up to three numbers are drawn, and the player keeps the last one seen.
namespace bonus {

inline constexpr int kNumberTries = 3;

struct PrizeRange {
    int64_t low = 0;
    int64_t high = 0;
};

// What the screen announces: the upper half of the draws. The other half falls below it.
[[nodiscard]] PrizeRange announcedRange(int64_t bet, int bonusCount);
[[nodiscard]] int64_t drawNumber(int64_t bet, int bonusCount, Dice dice);

}  // namespace bonus
