#include "bonus/rules/pegDrop.h"

namespace bonus {

bool PegBoard::bouncesRight(int peg, Dice dice) const {
    int row = 0;
    int column = peg;
    for (; column >= pegsInRow(row); ++row) column -= pegsInRow(row);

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
