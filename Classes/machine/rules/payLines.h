#pragma once

#include <cstdint>
#include <optional>

#include "machine/rules/symbolDraw.h"

namespace rules {

struct LineRun {
    int length = 0;
    int type = 0;
};

// The type that the line's first `length` symbols pay as, wilds standing in. Scatter, bonus and experience never pay.
[[nodiscard]] std::optional<int> runType(const MachineTables& tables, const Grid& grid, int lineIndex, int length);

// A line pays once, for its longest run from the left.
[[nodiscard]] std::optional<LineRun> longestRun(const MachineTables& tables, const Grid& grid, int lineIndex);

// The multiplier counts tenths of the bet.
[[nodiscard]] constexpr int64_t linePay(int bet, int multiplier) {
    return static_cast<int64_t>(static_cast<float>(int64_t{bet} * multiplier) * 0.1f);
}

}  // namespace rules
