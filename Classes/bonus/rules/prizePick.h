#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/gameRecords.h"

// Games of one pick: the prize is drawn by weight and then put behind whatever the player chose.
namespace bonus {

using PrizeTable = std::vector<sgCfg>;

inline constexpr const char* kSeashellTable = "xml/sgame7Cfg.xml";
inline constexpr const char* kRoseTable = "xml/sgame6Cfg.xml";
inline constexpr int kRoseCount = 5;

// The rows that `rowAt` gives, from 0. Empty when they are too few or too many, or a prize is negative.
[[nodiscard]] PrizeTable usableRows(int count, const std::function<sgCfg(int)>& rowAt, int fewest, int most = INT_MAX);

// Each reads its file afresh. Empty when it is unusable.
[[nodiscard]] PrizeTable loadSeashellTable();
[[nodiscard]] PrizeTable loadRoseTable();

// Every row's prize, in the table's order.
[[nodiscard]] std::vector<int64_t> prizesOf(const PrizeTable& table, int64_t stake);

// roll is 1..100. The first row whose running weight is above it wins; a roll that no row claims goes to the first.
[[nodiscard]] size_t drawRow(const PrizeTable& table, int roll);
[[nodiscard]] int64_t drawPrize(const PrizeTable& table, int64_t stake, int roll);

// The three sacks, which have no file. roll is 1..100.
[[nodiscard]] std::vector<int64_t> sackPrizes(int64_t stake);
[[nodiscard]] int64_t drawSackPrize(int64_t stake, int roll);

// Exchanges the chosen entry with those that equal the win, so that it holds the win and the rest stay the decoys.
void placeWin(std::vector<int64_t>& prizes, int chosen, int64_t win);

}  // namespace bonus
