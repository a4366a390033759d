#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bonus/rules/chance.h"

namespace bonus {

// Up to five races, each paying by the place of the player's skier. One place fewer gets through with every race.
class SkiRace {
public:
    static constexpr const char* kTable = "xml/gamethree.xml";
    static constexpr int kSkiers = 5;
    static constexpr int kRaces = 5;
    // The place, from 1, of each track's skier.
    using Places = std::array<int, kSkiers>;

    // Reads the table afresh. Nothing when it does not parse, has no race, or a race does not pay every place.
    [[nodiscard]] static std::optional<SkiRace> load(int64_t bet, int bonusCount);

    [[nodiscard]] static int drawPlace(Dice dice);
    // The other skiers take the remaining places in a random order. Tracks count from 0.
    [[nodiscard]] static Places placeOthers(int chosenTrack, int chosenPlace, Dice dice);

    // What the place pays in the coming race; nothing when the table leaves it out.
    [[nodiscard]] std::optional<int64_t> prize(int place) const;
    bool isKnockedOut(int place) const { return place > m_racesLeft; }
    // Adds the place's prize to the total. True when another race follows.
    bool finishRace(int place);
    int64_t total() const { return m_total; }

private:
    std::vector<std::vector<int>> m_multipliers;  // By race, then by place.
    int64_t m_stake = 0;
    int m_racesLeft = kRaces;
    int64_t m_total = 0;
};

}  // namespace bonus
