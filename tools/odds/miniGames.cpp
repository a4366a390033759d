#include "tools/odds/miniGames.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bonus/rules/cardMatch.h"
#include "bonus/rules/pairFinder.h"
#include "bonus/rules/pegDrop.h"
#include "bonus/rules/prizePick.h"
#include "bonus/rules/skiRace.h"
#include "bonus/rules/stake.h"
#include "bonus/rules/statueLadder.h"
#include "engine/core/Random.h"
#include "machine/rules/awards.h"
#include "shell/gameRecords.h"

namespace odds {
namespace {

int rollPercent() {
    return engine::randomInt(1, 100);
}

int64_t playOnePick(const bonus::PrizeTable& table, int64_t stake) {
    return table.empty() ? 0 : bonus::drawPrize(table, stake, rollPercent());
}

// Drops the flower that hangs above the richest slot, on its outer side.
int64_t playPegDrop(int64_t stake) {
    const bonus::PegBoard board;
    const std::vector<int64_t> prizes = bonus::dealSlotPrizes(board, stake);
    const auto richest = static_cast<int>(std::ranges::max_element(prizes) - prizes.begin());
    const int flower = richest < board.slotCount() / 2 ? richest : richest + 1;
    return prizes[board.drop(flower, engine::randomInt)];
}

int64_t playPairFinder(int64_t stake) {
    std::optional<bonus::PairFinder> game = bonus::PairFinder::load(stake);
    if (!game) return 0;
    while (game->pairValue() == bonus::PairFinder::kBlank) {
        game->newDeal();
        while (!game->addCard(game->drawCard(rollPercent()))) continue;
        game->raiseLevel();
    }
    return game->pairValue();
}

int64_t playSkiRace(int bet, int bonusSymbols) {
    std::optional<bonus::SkiRace> game = bonus::SkiRace::load(bet, bonusSymbols);
    if (!game) return 0;
    while (game->finishRace(bonus::SkiRace::drawPlace(engine::randomInt))) continue;
    return game->total();
}

int64_t playInstrumentMatch(int64_t stake) {
    bonus::CardMatch cards(bonus::kInstrumentsToMatch);
    while (!cards.matchedKind()) cards.turn(bonus::drawInstrument(rollPercent()));
    return bonus::instrumentPrize(*cards.matchedKind(), stake);
}

int64_t playFlowerPairs(int64_t stake) {
    const bonus::PrizeTable table = bonus::loadFlowerTable();
    if (table.empty()) return 0;
    bonus::CardMatch cards(bonus::kFlowersToMatch);
    while (!cards.matchedKind()) cards.turn(static_cast<int>(bonus::drawRow(table, rollPercent())));
    return bonus::prizesOf(table, stake)[*cards.matchedKind()];
}

int64_t playStatueLadder(int64_t stake) {
    bonus::StatueLadder ladder(bonus::loadStatueTable(), stake);
    while (!ladder.isOver()) ladder.step(ladder.passes(engine::randomInt(0, 100)));
    return ladder.rewardHeld();
}

}  // namespace

int64_t playMiniGame(int machine, int bonusSymbols, int bet) {
    const int64_t stake = bonus::raisedStake(bet, bonusSymbols);
    switch (machine) {
        case 1: return playOnePick(bonus::loadPrizeTable(bonus::kSeashellTable), stake);
        case 2: return bonus::drawSackPrize(stake, rollPercent());
        case 3: return playPegDrop(stake);
        case 4: return playPairFinder(stake);
        case 6: return playSkiRace(bet, bonusSymbols);
        case 8: return playOnePick(bonus::loadPrizeTable(bonus::kRoseTable, bonus::kRoseCount), stake);
        case 9: return playInstrumentMatch(stake);
        case 10: return playFlowerPairs(stake);
        case 11: return playStatueLadder(stake);
        default: break;
    }
    // The others are reckoned at their mean prize.
    constexpr std::array<double, kMachineCount> kMeanBets{18, 18.2, 32.2, 18, 19, 18, 24.5, 18, 15.7, 18, 18};
    const int extraSymbols = std::min(bonusSymbols - rules::kFeatureSymbols, 2);
    const bool doublesPerSymbol = machine >= 5 && machine <= 7;
    const int factor = doublesPerSymbol ? 1 << extraSymbols : 1 + extraSymbols;
    return std::llround(kMeanBets[machine - 1] * factor * bet);
}

}  // namespace odds
