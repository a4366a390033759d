/*
 * Plays one mini-game from start to end with the game's own rules and returns what it pays.
 * playMiniGame chooses by machine number and hands over either the stake already raised for the
 * bonus symbols or the bet and the symbol count. Where a player would have a choice, a fixed
 * strategy stands in, so the result depends on these strategies as well as on the rules.
 */
#include "tools/odds/miniGames.h"

#include <algorithm>

#include "bonus/rules/cardLadder.h"
#include "bonus/rules/cardMatch.h"
#include "bonus/rules/numberReels.h"
#include "bonus/rules/pairFinder.h"
#include "bonus/rules/pegDrop.h"
#include "bonus/rules/prizePick.h"
#include "bonus/rules/skiRace.h"
#include "bonus/rules/stake.h"
#include "bonus/rules/statueLadder.h"
#include "engine/core/Random.h"

namespace odds {
namespace {

int rollPercent() {
    return engine::randomInt(1, 100);
}

int64_t playOnePick(const bonus::PrizeTable& table, int64_t stake) {
    // Without a table the win is 0 and no random number is used.
    return table.empty() ? 0 : bonus::drawPrize(table, stake, rollPercent());
}

// Drops the flower that hangs above the richest slot, on its outer side.
int64_t playPegDrop(int64_t stake) {
    const bonus::PegBoard board;
    const std::vector<int64_t> prizes = bonus::dealSlotPrizes(board, stake);
    const auto richest = static_cast<int>(std::ranges::max_element(prizes) - prizes.begin());
    // A slot lies between the flowers of its own number and the next. With 6 slots, slot 1 takes
    // flower 1 and slot 4 takes flower 5.
    const int flower = richest < board.slotCount() / 2 ? richest : richest + 1;
    // The drop is random, so the prize is that of the slot it ends in, not always the richest.
    return prizes[board.drop(flower, engine::randomInt)];
}

int64_t playPairFinder(int64_t stake) {
    std::optional<bonus::PairFinder> game = bonus::PairFinder::load(stake);
    if (!game) return 0;
    // A blank pair earns another deal at a raised level, so a blank is never returned. A new game
    // has to count as blank too, or no card would be dealt.
    while (game->pairValue() == bonus::PairFinder::kBlank) {
        game->newDeal();
        while (!game->addCard(game->drawCard(rollPercent()))) continue;
        game->raiseLevel();
    }
    return game->pairValue();
}

// Guesses towards the side with more cards, which is never a sure loss.
int64_t playCardLadder(int bet, int bonusSymbols) {
    // Ranks up to 6 make the guess true, 7 and above make it false.
    constexpr int kMiddleRank = 7;
    bonus::CardLadder ladder(bet, bonusSymbols);
    ladder.dealFirstCard(engine::randomInt);
    while (!ladder.isAtTop() && ladder.guess(ladder.card().rank < kMiddleRank, engine::randomInt)) continue;
    // Reached at the top or after the first guess that fails; either way the steps climbed so far
    // are paid.
    return ladder.totalUpTo(ladder.step());
}

int64_t playSkiRace(int bet, int bonusSymbols) {
    std::optional<bonus::SkiRace> game = bonus::SkiRace::load(bet, bonusSymbols);
    if (!game) return 0;
    while (game->finishRace(bonus::SkiRace::drawPlace(engine::randomInt))) continue;
    return game->total();
}

// Takes a number that beats the mean of the tries left.
int64_t playNumberReels(int bet, int bonusSymbols) {
    // One entry fewer than there are tries, as the last number has to be taken. If kNumberTries
    // grows, add entries: those left out are 0 and would accept any number from 0 up.
    constexpr int kBetsWorthTaking[bonus::kNumberTries - 1]{21, 16};
    for (const int bets : kBetsWorthTaking) {
        const int64_t number = bonus::drawNumber(bet, bonusSymbols, engine::randomInt);
        // With a bet of 100 and a factor of 2, the first number is kept from 4200 up and the
        // second from 3200. The bet is widened first so that the product does not overflow an int.
        if (number >= int64_t{bet} * bets * bonus::doublingFactor(bonusSymbols)) return number;
    }
    return bonus::drawNumber(bet, bonusSymbols, engine::randomInt);
}

int64_t playInstrumentMatch(int64_t stake) {
    bonus::CardMatch cards(bonus::kInstrumentsToMatch);
    while (!cards.matchedKind()) cards.turn(bonus::drawInstrument(rollPercent()));
    // The loop ends only once a kind is matched, so there is a value to read here.
    return bonus::instrumentPrize(*cards.matchedKind(), stake);
}

int64_t playFlowerPairs(int64_t stake) {
    const bonus::PrizeTable table = bonus::loadFlowerTable();
    // Tested before the loop, which needs rows to draw from.
    if (table.empty()) return 0;
    bonus::CardMatch cards(bonus::kFlowersToMatch);
    while (!cards.matchedKind()) cards.turn(static_cast<int>(bonus::drawRow(table, rollPercent())));
    // Cards carry row numbers of the table, so the matched kind is also the index of its prize.
    return bonus::prizesOf(table, stake)[*cards.matchedKind()];
}

int64_t playStatueLadder(int64_t stake) {
    bonus::StatueLadder ladder(bonus::loadStatueTable(), stake);
    while (!ladder.isOver()) ladder.step(ladder.passes(engine::randomInt(0, 100)));
    // The loop takes every step on offer and never stops early to keep a reward, so this is what
    // the rules leave at the end.
    return ladder.rewardHeld();
}

}  // namespace

int64_t playMiniGame(int machine, int bonusSymbols, int bet) {
    const int64_t stake = bonus::raisedStake(bet, bonusSymbols);
    switch (machine) {
        case 1: return playOnePick(bonus::loadSeashellTable(), stake);
        case 2: return bonus::drawSackPrize(stake, rollPercent());
        case 3: return playPegDrop(stake);
        case 4: return playPairFinder(stake);
        case 5: return playCardLadder(bet, bonusSymbols);
        case 6: return playSkiRace(bet, bonusSymbols);
        case 7: return playNumberReels(bet, bonusSymbols);
        case 8: return playOnePick(bonus::loadRoseTable(), stake);
        case 9: return playInstrumentMatch(stake);
        case 10: return playFlowerPairs(stake);
        case 11: return playStatueLadder(stake);
        // A machine number without a mini-game wins nothing and is not an error.
        default: return 0;
    }
}

}  // namespace odds
