#include "bonus/rules/cardMatch.h"

#include <utility>

#include "shell/gameData.h"

namespace bonus {

void CardMatch::turn(int kind) {
    if (!m_matchedKind && ++m_turnedOfKind[kind] >= m_cardsToMatch) m_matchedKind = kind;
}

PrizeTable loadFlowerTable() {
    constexpr size_t kFlowerPictures = 6;
    gameData& tables = *gameData::getInstance();
    tables.loadSGame10Cfg(kFlowerTable);
    PrizeTable table(tables.getSg10cfgLen());
    for (int row = 0; row < std::ssize(table); ++row) table[row] = tables.getCfg10(row);
    return usableOrEmpty(std::move(table), 1, kFlowerPictures);
}

}  // namespace bonus
