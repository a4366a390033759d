#include "bonus/rules/prizePick.h"

#include <algorithm>
#include <array>

#include "bonus/rules/chance.h"
#include "shell/gameData.h"

namespace bonus {

PrizeTable usableOrEmpty(PrizeTable table, size_t fewestRows, size_t mostRows) {
    const bool charges = std::ranges::any_of(table, [](sgCfg row) { return row.first < 0; });
    if (charges || table.size() < fewestRows || table.size() > mostRows) table.clear();
    return table;
}

PrizeTable loadPrizeTable(const std::string& file) {
    gameData& tables = *gameData::getInstance();
    tables.loadSGame6Cfg(file);
    PrizeTable table;
    for (int row = 1; row <= tables.getSg6cfgLen(); ++row) table.push_back(tables.getCfg6(row));
    return usableOrEmpty(std::move(table));
}

PrizeTable loadPrizeTable(const std::string& file, size_t choices) {
    return usableOrEmpty(loadPrizeTable(file), choices, choices);
}

std::vector<int64_t> prizesOf(const PrizeTable& table, int64_t stake) {
    std::vector<int64_t> prizes;
    for (const sgCfg& row : table) prizes.push_back(row.first * stake);
    return prizes;
}

size_t drawRow(const PrizeTable& table, int roll) {
    std::vector<int> weights;
    for (const sgCfg& row : table) weights.push_back(row.second);
    const size_t drawn = pickWeighted(weights, roll + 1);
    return drawn < table.size() ? drawn : 0;
}

int64_t drawPrize(const PrizeTable& table, int64_t stake, int roll) {
    return table[drawRow(table, roll)].first * stake;
}

std::vector<int64_t> sackPrizes(int64_t stake) {
    return {10 * stake, 20 * stake, 30 * stake};
}

int64_t drawSackPrize(int64_t stake, int roll) {
    constexpr std::array kWeights{39, 40, 21};
    return sackPrizes(stake).at(pickWeighted(kWeights, roll));
}

void placeWin(std::vector<int64_t>& prizes, int chosen, int64_t win) {
    for (int64_t& prize : prizes) {
        if (prize == win) std::swap(prize, prizes[chosen]);
    }
}

}  // namespace bonus
