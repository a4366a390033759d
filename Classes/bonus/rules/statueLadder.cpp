/*
 * Loads the rungs of a climb, moves the player by one result at a time and deals the marks to
 * reveal. Rungs and rewards share an index.
 */
#include "bonus/rules/statueLadder.h"

#include <algorithm>
#include <utility>

#include "bonus/rules/chance.h"
#include "shell/gameData.h"

namespace bonus {

PrizeTable loadStatueTable() {
    gameData& tables = *gameData::getInstance();
    tables.loadSGame11Cfg(kStatueTable);
    // Two rungs at least, since a single one would be the top already.
    return usableRows(
        tables.getSg11cfgLen(), [&](int rung) { return tables.getCfg11(rung); }, 2);
}

StatueLadder::StatueLadder(PrizeTable rungs, int64_t stake)
    : m_rungs(std::move(rungs)), m_rewards(prizesOf(m_rungs, stake)) {}

void StatueLadder::step(bool passed) {
    if (!isOver()) ++(passed ? m_level : m_failures);
}

std::vector<StatueMark> dealStatueMarks(int chosen, bool passed) {
    std::vector marks{StatueMark::Fail, StatueMark::Pass, StatueMark::Pass};
    shuffle(marks);
    std::swap(*std::ranges::find(marks, passed ? StatueMark::Pass : StatueMark::Fail), marks[chosen]);
    return marks;
}

}  // namespace bonus
