#include "bonus/rules/cardLadder.h"

#include <algorithm>
#include <array>

#include "bonus/rules/stake.h"
#include "machine/rules/awards.h"

namespace bonus {

namespace {

// In percent, of the guess that reaches each step.
constexpr std::array<int, CardLadder::kSteps> kChances{70, 70, 70, 50, 50, 30, 30, 10, 10, 5};
constexpr int kUnitsOfFirstStep = 4;
constexpr int kLowestFirstRank = 3;
constexpr int kHighestFirstRank = 6;

}  // namespace

CardLadder::CardLadder(int64_t bet, int bonusCount)
    : m_unit(bonusCount < rules::kFeatureSymbols ? 0 : bet * 2 * doublingFactor(bonusCount)) {}

int64_t CardLadder::prize(int step) const {
    return (kUnitsOfFirstStep + step) * m_unit;
}

int64_t CardLadder::totalUpTo(int step) const {
    int64_t total = 0;
    for (int reached = 0; reached <= step; ++reached) total += prize(reached);
    return total;
}

void CardLadder::dealFirstCard(Dice dice) {
    m_card.suit = dice(kHearts, kSpades);
    m_card.rank = dice(kLowestFirstRank, kHighestFirstRank);
}

bool CardLadder::guess(bool higher, Dice dice) {
    const int shown = m_card.rank;
    const bool lucky = dice(1, 100) <= kChances.at(m_step + 1);

    // A right guess never brings an ace or a king, so beyond a two or a queen there is no card to win with.
    if (higher ? shown >= kQueen : shown <= kTwo) {
        m_card.rank = higher ? dice(kTwo, kJack) : dice(kTwo + 1, kQueen);
        return false;
    }
    if (lucky) {
        m_card.rank = higher ? dice(shown + 1, kQueen) : dice(kTwo, shown - 1);
        ++m_step;
    } else {
        m_card.rank =
            higher ? dice(kAce, std::max<int>(shown - 1, kAce)) : dice(std::min<int>(shown + 1, kKing), kKing);
    }
    return lucky;
}

}  // namespace bonus
