/*
 * Turns config rows into tables of prize and weight, draws a prize from them, and arranges the
 * shown prizes around the player's choice. The loaders fill the shared gameData records and copy
 * them out through usableRows, so each load of a file starts from those records anew. The sacks
 * use the same weighted draw with fixed numbers.
 */
#include "bonus/rules/prizePick.h"

#include <array>
#include <utility>

#include "bonus/rules/chance.h"
#include "shell/gameData.h"

namespace bonus {

namespace {

PrizeTable loadPickTable(const char* file, int fewest, int most) {
    gameData& tables = *gameData::getInstance();
    tables.loadSGame6Cfg(file);
    // Rows count from 0 here, while getCfg6 is asked from 1.
    return usableRows(
        tables.getSg6cfgLen(), [&](int row) { return tables.getCfg6(row + 1); }, fewest, most);
}

}  // namespace

PrizeTable usableRows(int count, const std::function<sgCfg(int)>& rowAt, int fewest, int most) {
    if (count < fewest || count > most) return {};
    PrizeTable table;
    for (int row = 0; row < count; ++row) {
        // emplace_back returns the row just stored; one negative prize discards the whole table.
        if (table.emplace_back(rowAt(row)).first < 0) return {};
    }
    return table;
}

PrizeTable loadSeashellTable() {
    return loadPickTable(kSeashellTable, 1, INT_MAX);
}

PrizeTable loadRoseTable() {
    return loadPickTable(kRoseTable, kRoseCount, kRoseCount);
}

std::vector<int64_t> prizesOf(const PrizeTable& table, int64_t stake) {
    std::vector<int64_t> prizes;
    for (const sgCfg& row : table) prizes.push_back(row.first * stake);
    return prizes;
}

size_t drawRow(const PrizeTable& table, int roll) {
    std::vector<int> weights;
    for (const sgCfg& row : table) weights.push_back(row.second);
    // With weights 50 and 50, a roll of 50 becomes 51 and takes the second row.
    const size_t drawn = pickWeighted(weights, roll + 1);
    return drawn < table.size() ? drawn : 0;
}

int64_t drawPrize(const PrizeTable& table, int64_t stake, int roll) {
    // The table needs at least one row, as row 0 is the fallback.
    return table[drawRow(table, roll)].first * stake;
}

std::vector<int64_t> sackPrizes(int64_t stake) {
    return {10 * stake, 20 * stake, 30 * stake};
}

int64_t drawSackPrize(int64_t stake, int roll) {
    // The weights add up to 100, the range of the roll.
    constexpr std::array kWeights{39, 40, 21};
    return sackPrizes(stake).at(pickWeighted(kWeights, roll));
}

void placeWin(std::vector<int64_t>& prizes, int chosen, int64_t win) {
    for (int64_t& prize : prizes) {
        // With 10, 20, 30, chosen 0 and a win of 20, the result is 20, 10, 30.
        if (prize == win) std::swap(prize, prizes[chosen]);
    }
}

}  // namespace bonus
