/*
 * Plays a whole mini-game in one call, without a screen, and returns its credits. playMiniGameOut
 * picks the helper by machine number; the helper feeds rolls into the game's rules until they
 * report an end. Where the player would have a choice, a fixed strategy makes it. Helpers that
 * find their table unusable pay 0.
 */
#include "bonus/rules/playOut.h"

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

namespace bonus {
namespace {

int rollPercent(Dice dice) {
    return dice(1, 100);
}

int64_t playOnePick(const PrizeTable& table, int64_t stake, Dice dice) {
    return table.empty() ? 0 : drawPrize(table, stake, rollPercent(dice));
}

// Drops the flower that hangs above the richest slot, on its outer side.
int64_t playPegDrop(int64_t stake, Dice dice) {
    const PegBoard board;
    const std::vector<int64_t> prizes = dealSlotPrizes(board, stake);
    const auto richest = static_cast<int>(std::ranges::max_element(prizes) - prizes.begin());
    // Five flowers hang over four slots, so slots 0 and 1 take flowers 0 and 1, while 2 and 3 take
    // 3 and 4.
    const int flower = richest < board.slotCount() / 2 ? richest : richest + 1;
    return prizes[board.drop(flower, dice)];
}

int64_t playPairFinder(int64_t stake, Dice dice) {
    std::optional<PairFinder> game = PairFinder::load(stake);
    if (!game) return 0;
    // Ends only on a pair of prizes; a pair of blanks deals again one level up. load has checked
    // that the last level can show a prize.
    while (game->pairValue() == PairFinder::kBlank) {
        game->newDeal();
        while (!game->addCard(game->drawCard(rollPercent(dice)))) continue;
        // Also runs after the winning pair, harmlessly, as pairValue already holds the prize.
        game->raiseLevel();
    }
    return game->pairValue();
}

// Guesses towards the side with more cards, which is never a sure loss.
int64_t playCardLadder(int bet, int bonusSymbols, Dice dice) {
    constexpr int kMiddleRank = 7;
    CardLadder ladder(bet, bonusSymbols);
    ladder.dealFirstCard(dice);
    while (!ladder.isAtTop() && ladder.guess(ladder.card().rank < kMiddleRank, dice)) continue;
    // Steps climbed before a wrong guess still pay. With none, step() is -1 and the sum is 0.
    return ladder.totalUpTo(ladder.step());
}

int64_t playSkiRace(int bet, int bonusSymbols, Dice dice) {
    std::optional<SkiRace> game = SkiRace::load(bet, bonusSymbols);
    if (!game) return 0;
    while (game->finishRace(SkiRace::drawPlace(dice))) continue;
    return game->total();
}

// Takes a number that beats the mean of the tries left.
int64_t playNumberReels(int bet, int bonusSymbols, Dice dice) {
    // With a doubling factor of 1, one draw averages 0.5 * 5.5 + 0.3 * 20 + 0.2 * 35 = 15.75 bets,
    // hence 16 before the last try. With two tries left the mean is about 21. A change to the
    // bands in numberReels.cpp calls for new values here.
    constexpr int kBetsWorthTaking[kNumberTries - 1]{21, 16};
    for (const int bets : kBetsWorthTaking) {
        const int64_t number = drawNumber(bet, bonusSymbols, dice);
        if (number >= int64_t{bet} * bets * doublingFactor(bonusSymbols)) return number;
    }
    // The last number is kept whatever it is.
    return drawNumber(bet, bonusSymbols, dice);
}

int64_t playInstrumentMatch(int64_t stake, Dice dice) {
    CardMatch cards(kInstrumentsToMatch);
    while (!cards.matchedKind()) cards.turn(drawInstrument(rollPercent(dice)));
    return instrumentPrize(*cards.matchedKind(), stake);
}

int64_t playFlowerPairs(int64_t stake, Dice dice) {
    const PrizeTable table = loadFlowerTable();
    if (table.empty()) return 0;
    CardMatch cards(kFlowersToMatch);
    while (!cards.matchedKind()) cards.turn(static_cast<int>(drawRow(table, rollPercent(dice))));
    // The matched kind is the row number that drawRow gave, so it indexes the prizes directly.
    return prizesOf(table, stake)[*cards.matchedKind()];
}

int64_t playStatueLadder(int64_t stake, Dice dice) {
    StatueLadder ladder(loadStatueTable(), stake);
    while (!ladder.isOver()) ladder.step(ladder.passes(dice(0, 100)));
    return ladder.rewardHeld();
}

}  // namespace

int64_t playMiniGameOut(int machine, int bonusSymbols, int bet, Dice dice) {
    // Machines 5, 6 and 7 get the plain bet and the symbol count instead of this stake.
    const int64_t stake = raisedStake(bet, bonusSymbols);
    switch (machine) {
        case 1: return playOnePick(loadSeashellTable(), stake, dice);
        case 2: return drawSackPrize(stake, rollPercent(dice));
        case 3: return playPegDrop(stake, dice);
        case 4: return playPairFinder(stake, dice);
        case 5: return playCardLadder(bet, bonusSymbols, dice);
        case 6: return playSkiRace(bet, bonusSymbols, dice);
        case 7: return playNumberReels(bet, bonusSymbols, dice);
        case 8: return playOnePick(loadRoseTable(), stake, dice);
        case 9: return playInstrumentMatch(stake, dice);
        case 10: return playFlowerPairs(stake, dice);
        case 11: return playStatueLadder(stake, dice);
        default: return 0;
    }
}

}  // namespace bonus
