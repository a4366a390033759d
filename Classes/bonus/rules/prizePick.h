#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/gameRecords.h"

// Games of one pick: the prize is drawn by weight and then put behind whatever the player chose.
namespace bonus {

using PrizeTable = std::vector<sgCfg>;

inline constexpr const char* kSeashellTable = "xml/sgame7Cfg.xml";
inline constexpr const char* kRoseTable = "xml/sgame6Cfg.xml";
inline constexpr int kRoseCount = 5;

// Empty when the table has too few or too many rows, or a negative prize.
[[nodiscard]] PrizeTable usableOrEmpty(PrizeTable table, size_t fewestRows = 1, size_t mostRows = SIZE_MAX);

// Reads the file afresh. Empty when it is unusable, as it is with a negative prize.
[[nodiscard]] PrizeTable loadPrizeTable(const std::string& file);
// Also empty unless it has exactly one row for each of the choices.
[[nodiscard]] PrizeTable loadPrizeTable(const std::string& file, size_t choices);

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
