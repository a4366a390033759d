/*
 * Deals cards by percent weights and spots the first pair. load builds a game only from a
 * complete, winnable table; drawCard then turns a roll into a value, which the caller passes to
 * addCard. newDeal clears the cards but keeps the level.
 */
#include "bonus/rules/pairFinder.h"

#include <algorithm>

#include "bonus/rules/chance.h"
#include "shell/gameData.h"

namespace bonus {

std::optional<PairFinder> PairFinder::load(int64_t stake) {
    constexpr size_t kFirstWeight = kPrizes + 1;  // One value between the two groups is spare.
    gameData& tables = *gameData::getInstance();
    tables.loadSGame5Cfg(kTable);

    PairFinder game;
    game.m_stake = stake;
    for (int level = 0; level < kLevels; ++level) {
        const std::vector<int>& row = tables.getSGame5Cfg(level + 1);
        // A row needs 11 values: multipliers at 0 to 4, the spare at 5, weights at 6 to 10.
        if (row.size() < kFirstWeight + kPrizes || std::ranges::min(row) < 0) return std::nullopt;
        std::copy_n(row.begin(), kPrizes, game.m_levels[level].multipliers.begin());
        std::copy_n(row.begin() + kFirstWeight, kPrizes, game.m_levels[level].weights.begin());
    }
    // Tries each roll at the last level. Without a prize there, playing on until a prize pair
    // would never end.
    for (int roll = 1; roll <= 100; ++roll) {
        if (game.drawAt(kLevels, roll) != kBlank) return game;
    }
    return std::nullopt;
}

void PairFinder::raiseLevel() {
    m_level = std::min(m_level + 1, kLevels);
}

int64_t PairFinder::drawCard(int roll) const {
    return drawAt(m_level, roll);
}

int64_t PairFinder::drawAt(int level, int roll) const {
    const auto index = static_cast<int>(pickWeighted(m_levels[level - 1].weights, roll));
    return index < kPrizes ? prize(level, index) : kBlank;
}

bool PairFinder::addCard(int64_t value) {
    // Counted before the card is added, or it would pair with itself.
    const bool pair = std::ranges::count(m_turned, value) > 0;
    m_turned.push_back(value);
    if (pair) m_pairValue = value;
    return pair;
}

void PairFinder::newDeal() {
    m_turned.clear();
    m_pairValue = kBlank;
}

}  // namespace bonus
