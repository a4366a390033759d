#pragma once

#include <algorithm>
#include <cstdint>

#include "shell/gameRecords.h"

namespace rules {

// Scatters or bonus symbols in view that start their feature.
constexpr int kFeatureSymbols = 3;

[[nodiscard]] constexpr int freeSpinsFor(int scatters) {
    if (scatters >= 5) return 20;
    if (scatters == 4) return 15;
    return scatters == kFeatureSymbols ? 10 : 0;
}

// One more would start a feature: the reels still turning take their time.
[[nodiscard]] constexpr bool isSuspense(int scatters, int bonusSymbols) {
    return std::max(scatters, bonusSymbols) >= kFeatureSymbols - 1;
}

enum class WinSize { Ordinary, Big, Mega };

[[nodiscard]] constexpr WinSize winSize(int64_t lineTotal, int bet) {
    const float bets = static_cast<float>(lineTotal) / static_cast<float>(bet);
    if (bets >= 20.0f) return WinSize::Mega;
    return bets >= 10.0f ? WinSize::Big : WinSize::Ordinary;
}

// Reaching a level up to this one moves the player to its top bet.
constexpr int kLastGuidedLevel = 10;
// The share of the bet that the experience bar gains in a frame.
constexpr float kExperienceStep = 0.05f;

// The row of the level tables that applies.
[[nodiscard]] constexpr int tableLevel(int level) {
    return std::clamp(level, 0, kTopExpLevel);
}

// The level is passed when this is positive, and the next one starts with it.
[[nodiscard]] constexpr int64_t surplusExperience(float experience, int needed) {
    return static_cast<int64_t>(experience) - needed;
}

// The world that opens on reaching the level, or 0.
[[nodiscard]] constexpr int worldOpenedAt(int level) {
    return level % 10 == 0 ? level / 10 + 1 : 0;
}

}  // namespace rules
