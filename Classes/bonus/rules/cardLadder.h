#pragma once

#include <cstdint>

#include "bonus/rules/chance.h"
#include "bonus/rules/playingCard.h"

namespace bonus {

// Higher or lower: every right guess climbs a step and wins its prize. The outcome is drawn first, by the step's own
// chance, and the next card is then chosen to agree with it.
class CardLadder {
public:
    static constexpr int kSteps = 10;

    CardLadder() = default;
    CardLadder(int64_t bet, int bonusCount);

    // Steps count from 0.
    [[nodiscard]] int64_t prize(int step) const;
    [[nodiscard]] int64_t totalUpTo(int step) const;

    void dealFirstCard(Dice dice);
    // Deals the next card. True when the guess was right. Not to be called at the top.
    bool guess(bool higher, Dice dice);

    PlayingCard card() const { return m_card; }
    // The highest step reached; -1 at first.
    int step() const { return m_step; }
    bool isAtTop() const { return m_step == kSteps - 1; }

private:
    int64_t m_unit = 0;
    int m_step = -1;
    PlayingCard m_card;
};

}  // namespace bonus
