#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/gameRecords.h"

// The rules of the slot machine: numbers in, answers out. The reels and the odds tool both play by them.
namespace rules {

constexpr int kMaxRows = 5;
constexpr int kShortestRun = 3;
constexpr int kRunLengths = kMaxReels - kShortestRun + 1;
constexpr int kSymbolClasses = 8;
constexpr int kDrawTableCount = 3;

// Symbol types count from 1: the plain ones, then wild, scatter, bonus and experience.
struct MachineShape {
    int machine = 0;
    int reels = 0;
    int rows = 0;
    int plainTypes = 0;
    int wildPieces = 0;  // Pieces that a stacked wild adds above its first one.
    int letterTypes = 0;
    int lineCount = 0;

    [[nodiscard]] constexpr int wild() const { return plainTypes + 1; }
    [[nodiscard]] constexpr int scatter() const { return plainTypes + 2; }
    [[nodiscard]] constexpr int bonus() const { return plainTypes + 3; }
    [[nodiscard]] constexpr int experience() const { return plainTypes + 4; }
};

struct TypeRange {
    int lowest = 0;
    int highest = 0;
};

// A symbol is drawn in two steps: a class by weight (percent), then any type of that class.
struct DrawTable {
    std::array<int, kSymbolClasses> weights{};
    std::array<TypeRange, kSymbolClasses> ranges{};
};

// The row on each reel, 1 at the bottom. A negative row is drawn through but takes no part in the match.
using PayLine = std::array<int, kMaxReels>;

struct MachineTables {
    MachineShape shape;
    std::array<DrawTable, kDrawTableCount> drawTables{};  // Indexed by SymbolTable.
    std::vector<int> winChances;                          // Percent, by bet index.
    int bigChance = 0;
    int normalChance = 0;
    std::vector<std::string> names;                       // By type - 1.
    std::array<std::vector<PayLine>, kRunLengths> lines;  // By run length - kShortestRun.
    std::array<std::vector<int>, kRunLengths> pays;       // By run length - kShortestRun, then type - 1.

    [[nodiscard]] const std::vector<PayLine>& linesFor(int run) const { return lines[run - kShortestRun]; }
    // In tenths of the bet.
    [[nodiscard]] int multiplier(int run, int type) const { return pays[run - kShortestRun][type - 1]; }
};

[[nodiscard]] std::optional<std::string> findShapeFault(const MachineShape& shape);
// Why a machine cannot be played with these tables and that many bets to choose from. The other rules take tables
// that passed this check.
[[nodiscard]] std::optional<std::string> findFault(const MachineTables& tables, int betCount);

}  // namespace rules
