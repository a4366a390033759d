#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "bonus/rules/prizePick.h"

// The games in which cards are turned until enough of them are alike. A card's kind is drawn as it turns, so it makes
// no difference which one the player chooses.
namespace bonus {

class CardMatch {
public:
    explicit CardMatch(int cardsToMatch) : m_cardsToMatch(cardsToMatch) {}

    void turn(int kind);
    // The first kind of which enough cards were turned.
    std::optional<int> matchedKind() const { return m_matchedKind; }

private:
    int m_cardsToMatch;
    std::map<int, int> m_turnedOfKind;
    std::optional<int> m_matchedKind;
};

// --- Jazz Harbor: three of an instrument. Instruments count from 1.

inline constexpr int kInstrumentsToMatch = 3;
inline constexpr int kInstrumentCount = 4;

// roll is 1..100.
constexpr int drawInstrument(int roll) {
    if (roll < 30) return 1;
    if (roll < 60) return 2;
    return roll < 70 ? 3 : 4;
}

constexpr int64_t instrumentPrize(int instrument, int64_t stake) {
    constexpr std::array<int, kInstrumentCount> kMultipliers{5, 10, 20, 30};
    return kMultipliers[instrument - 1] * stake;
}

// --- Lotus Garden: two of a flower. Flowers are the rows of a prize table, drawn by drawRow().

inline constexpr int kFlowersToMatch = 2;
inline constexpr const char* kFlowerTable = "xml/sgame10Cfg.xml";

// Reads the file afresh. Empty when it is unusable.
[[nodiscard]] PrizeTable loadFlowerTable();

}  // namespace bonus
