/*
 * Plays a series of ski races for one bonus. drawPlace picks the player's place, placeOthers fills
 * the other tracks, and finishRace pays and counts the race off. m_racesLeft selects the row of
 * multipliers and also sets the knockout limit, so prize must be asked before finishRace moves on.
 */
#include "bonus/rules/skiRace.h"

#include "bonus/rules/stake.h"
#include "shell/xmlTable.h"

namespace bonus {

std::optional<SkiRace> SkiRace::load(int64_t bet, int bonusCount) {
    const std::optional<xmlTable> table = xmlTable::load(kTable);
    if (!table || table->rows().empty()) return std::nullopt;

    SkiRace game;
    game.m_stake = bet * doublingFactor(bonusCount);
    for (const xmlElement& race : table->rows()) {
        xmlRecord places(*table, race);
        game.m_multipliers.push_back(places.counts(kSkiers));
        if (!places.finish()) return std::nullopt;
    }
    return game;
}

int SkiRace::drawPlace(Dice dice) {
    // Five bands of 20: a roll of 47 gives 47 / 20 + 1 = 3.
    return dice(0, 99) / (100 / kSkiers) + 1;
}

SkiRace::Places SkiRace::placeOthers(int chosenTrack, int chosenPlace, Dice dice) {
    std::vector<int> others;
    for (int track = 0; track < kSkiers; ++track) {
        if (track != chosenTrack) others.push_back(track);
    }

    Places places{};
    places[chosenTrack] = chosenPlace;
    for (int place = 1; place <= kSkiers; ++place) {
        if (place == chosenPlace) continue;
        const auto drawn = others.begin() + dice(0, static_cast<int>(others.size()) - 1);
        // The track is read before erase, which invalidates the iterator.
        places[*drawn] = place;
        others.erase(drawn);
    }
    return places;
}

std::optional<int64_t> SkiRace::prize(int place) const {
    const auto race = static_cast<size_t>(kRaces - m_racesLeft);
    if (race >= m_multipliers.size() || static_cast<size_t>(place) > m_multipliers[race].size()) return std::nullopt;
    return m_stake * m_multipliers[race][place - 1];
}

bool SkiRace::finishRace(int place) {
    m_total += prize(place).value_or(0);
    // The knockout is judged before the race is counted off: with five left nobody is out, with
    // four left the fifth place is. A skier who is out still gets this race's prize.
    return !isKnockedOut(place) && --m_racesLeft > 0;
}

}  // namespace bonus
