/*
 * Walks a flower from peg to peg into a slot, and deals the slots' prizes.
 */
#include "bonus/rules/pegDrop.h"

namespace bonus {

Barrier PegBoard::barrier(int peg) const {
    int row = 0;
    // Peg 7 passes the five of row 0 and is column 2 of row 1.
    for (; peg >= pegsInRow(row); ++row) peg -= pegsInRow(row);
    return {row, peg};
}

bool PegBoard::bouncesRight(int peg, Dice dice) const {
    const auto [row, column] = barrier(peg);
    // The last row counts too, having five pegs over four slots: going left from peg 22 would give
    // 27, neither peg nor slot.
    const bool widerThanNextRow = row % 2 == 1 || row == rows - 1;
    if (widerThanNextRow && column == 0) return true;
    if (widerThanNextRow && column == pegsInRow(row) - 1) return false;
    return dice(0, 100) >= 50;
}

int PegBoard::drop(int flower, Dice dice) const {
    int target = flower;
    while (!isSlot(target)) target = targetBelow(target, bouncesRight(target, dice));
    return slotOf(target);
}

std::vector<int64_t> dealSlotPrizes(const PegBoard& board, int64_t stake) {
    std::vector<int64_t> prizes(board.slotCount());
    for (int slot = 0; slot < board.slotCount(); ++slot) prizes[slot] = stake * 10 * (slot + 1);
    shuffle(prizes, awardRandom);
    return prizes;
}

}  // namespace bonus
