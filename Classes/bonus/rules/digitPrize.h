#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "bonus/rules/chance.h"

// The four games of the digit bonus scene, counted from 0. Each is bought with gems and is worth one spin.
namespace bonus {

inline constexpr std::array kDigitGameGems{2, 15, 100, 1000};
inline constexpr const char* kDigitWeightsFile = "xml/slotsgame.xml";

constexpr int digitsOfGame(int game) {
    return 6 + game;
}

// The five low digits are plain chance; each one above is drawn by its row of gameData's digit weights. Nothing when
// one of those rows is missing or unusable.
[[nodiscard]] std::optional<int64_t> drawDigitPrize(int digits, Dice lowDice, Dice weightDice);

}  // namespace bonus
