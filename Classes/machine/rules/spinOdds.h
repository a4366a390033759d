#pragma once

#include <array>
#include <cstdint>

#include "machine/rules/machineTables.h"

namespace rules {

// A random number between the two, both included.
using Dice = int (*)(int lowest, int highest);

constexpr int kTuningValues = 38;
constexpr int kPlayTimeSteps = 7;
constexpr int kLuckLevels = 6;

// Relative changes of the two chances, in percent.
struct ChanceBonus {
    int win = 0;
    int big = 0;
};

// How the odds shift with the player's wealth, time at the machine and luck boost. All zero is neutral.
struct Tuning {
    struct PlayTimeStep {
        int seconds = 0;
        int winBonus = 0;
    };

    int poorFactor = 0;
    int richFactor = 0;
    ChanceBonus poor;
    ChanceBonus rich;
    std::array<PlayTimeStep, kPlayTimeSteps> playTime{};  // The longest time first.
    std::array<ChanceBonus, kLuckLevels> luck{};

    [[nodiscard]] static Tuning fromValues(const std::array<int, kTuningValues>& values);
};

struct PlayerState {
    int64_t credits = 0;
    int level = 0;
    int betIndex = 0;
    int playTimeBonus = 0;
    int luckLevel = -1;
    int luckSpins = 0;
};

struct Chances {
    int win = 0;  // A roll of 1..100 must stay below it.
    int big = 0;
    int normal = 0;
};

enum class SymbolTable { Plain, NormalWin, BigWin };

struct SpinOutcome {
    bool winSpin = false;  // Passed the win test.
    DrawTable spinTable;
    SymbolTable source = SymbolTable::Plain;
};

[[nodiscard]] int64_t poorLine(const Tuning& tuning, int level);
[[nodiscard]] int64_t richLine(const Tuning& tuning, int level);
[[nodiscard]] int playTimeBonus(const Tuning& tuning, int secondsPlayed);
[[nodiscard]] Chances chancesFor(const MachineTables& tables, const Tuning& tuning, const PlayerState& player);

// roll is 1..100. Both chances count down from 100, so big wins eat into the normal share.
[[nodiscard]] constexpr SymbolTable pickWinTable(int roll, const Chances& chances) {
    if (roll > 100 - chances.big) return SymbolTable::BigWin;
    if (roll > 100 - chances.normal) return SymbolTable::NormalWin;
    return SymbolTable::Plain;
}

// Rolls once for the win test, and once more for the table when that is passed.
[[nodiscard]] SpinOutcome decideSpin(const MachineTables& tables, const Chances& chances, Dice dice);

}  // namespace rules
