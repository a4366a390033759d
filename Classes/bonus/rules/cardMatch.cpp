/*
 * Counts turned cards by kind until one kind has enough, and loads the flowers' prize table.
 */
#include "bonus/rules/cardMatch.h"

#include "shell/gameData.h"

namespace bonus {

void CardMatch::turn(int kind) {
    // After a match nothing more is counted, so the first match stands.
    if (!m_matchedKind && ++m_turnedOfKind[kind] >= m_cardsToMatch) m_matchedKind = kind;
}

PrizeTable loadFlowerTable() {
    constexpr int kFlowerPictures = 6;
    gameData& tables = *gameData::getInstance();
    tables.loadSGame10Cfg(kFlowerTable);
    return usableRows(
        tables.getSg10cfgLen(), [&](int row) { return tables.getCfg10(row); }, 1, kFlowerPictures);
}

}  // namespace bonus
