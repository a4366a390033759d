#pragma once

#include <cstdint>
#include <vector>

#include "bonus/rules/chance.h"

namespace bonus {

// Where a peg stands, from the top left.
struct Barrier {
    int row = 0;
    int column = 0;
};

// Rows of five and six pegs in turn, numbered row by row from the top left. A falling flower heads for a target: a
// peg, or past the last row a slot.
struct PegBoard {
    int columns = 6;
    int rows = 5;

    constexpr int flowerCount() const { return columns - 1; }
    constexpr int slotCount() const { return columns - 2; }
    constexpr int pegsInRow(int row) const { return row % 2 == 1 ? columns : columns - 1; }
    constexpr int pegCount() const { return rows * (columns - 1) + rows / 2; }
    [[nodiscard]] Barrier barrier(int peg) const;

    constexpr bool isSlot(int target) const { return target > pegCount(); }
    constexpr int slotOf(int target) const { return target - pegCount() - 1; }
    constexpr int targetBelow(int peg, bool right) const { return peg + (right ? columns : columns - 1); }

    // Pegs at the edge turn a flower inwards; only the others roll.
    [[nodiscard]] bool bouncesRight(int peg, Dice dice) const;
    // The slot in which that flower lands.
    [[nodiscard]] int drop(int flower, Dice dice) const;
};

// 10, 20, 30 and 40 stakes, shuffled: one prize for each slot.
[[nodiscard]] std::vector<int64_t> dealSlotPrizes(const PegBoard& board, int64_t stake);

}  // namespace bonus
