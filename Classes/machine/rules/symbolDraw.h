#pragma once

#include <array>
#include <string>

#include "machine/rules/spinOdds.h"

namespace rules {

// Symbol types by reel, then by row from the bottom.
using Grid = std::array<std::array<int, kMaxRows>, kMaxReels>;

constexpr int kNotWild = -1;
// On a losing spin this reel is made to differ from the first.
constexpr int kGuardedReel = 1;

struct Symbol {
    int type = 0;
    int wildPiece = kNotWild;  // 0 for a single wild or the foot of a stack, then upwards.
};

// A stacked wild on its way into a reel. It outlasts the spin that began it.
struct WildStack {
    bool stackActive = false;
    int stackPiece = 0;  // The one drawn last.
};

// roll is 1..100. The last class counts down from 100; a roll that no class claims goes to the first.
[[nodiscard]] int pickClass(const DrawTable& table, int roll);

// The next symbol to enter a reel at the top. Always rolls twice: the class, then the type.
[[nodiscard]] Symbol drawSymbol(const MachineShape& shape, const SpinOutcome& outcome, int reel, WildStack& stack,
                                Dice dice);

// What a symbol of the guarded reel becomes on a losing spin: a type that none of the first reel's bottom three has.
[[nodiscard]] int guardedType(const MachineShape& shape, const Grid& grid, int type);

[[nodiscard]] std::string symbolFrame(const MachineShape& shape, Symbol symbol);

}  // namespace rules
