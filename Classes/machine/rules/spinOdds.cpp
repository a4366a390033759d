/*
 * Turns the player's state into percent chances and decides from them whether a spin wins and
 * which table its symbols come from. Tuning::fromValues unpacks the flat list of values,
 * chancesFor applies the bonuses for wealth, play time and luck, and decideSpin rolls the dice
 * against the result. A losing spin gets a narrowed copy of the plain table.
 */
#include "machine/rules/spinOdds.h"

#include <algorithm>

namespace rules {
namespace {

// Where each group starts among the tuning values. The six before kLuckBig belong to the shop.
enum TuningIndex {
    kPoorFactor,
    kRichFactor,
    kPoorWin,
    kRichWin,
    kPoorBig,
    kRichBig,
    kPlaySeconds,
    kPlayBonus = 13,
    kLuckBig = 26,
    kLuckWin = 32,
};

constexpr int kPlainClassesOnLoss = 2;

// The tables are tuned to this very float arithmetic, which rounds some whole percentages down by one.
float fraction(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

// A player exactly on either line gets no bonus, and the rich line is tested first.
ChanceBonus wealthBonus(const Tuning& tuning, const PlayerState& player) {
    if (player.credits > richLine(tuning, player.level)) return tuning.rich;
    if (player.credits < poorLine(tuning, player.level)) return tuning.poor;
    return {};
}

ChanceBonus luckBonus(const Tuning& tuning, const PlayerState& player) {
    // A luck level outside the array counts as no luck, so it is never used as an index.
    const bool boosted = player.luckSpins > 0 && player.luckLevel >= 0 && player.luckLevel < kLuckLevels;
    return boosted ? tuning.luck[player.luckLevel] : ChanceBonus{};
}

// Keeps the plain table's weights but replaces its ranges. With 8 plain types, the first two
// classes draw types 1 to 8 and the others 1 to 11, so experience symbols are left out.
DrawTable losingTable(const MachineTables& tables) {
    DrawTable table = tables.drawTables[static_cast<int>(SymbolTable::Plain)];
    table.ranges.fill({1, tables.shape.bonus()});
    std::fill_n(table.ranges.begin(), kPlainClassesOnLoss, TypeRange{1, tables.shape.plainTypes});
    return table;
}

}  // namespace

Tuning Tuning::fromValues(const std::array<int, kTuningValues>& values) {
    Tuning tuning;
    tuning.poorFactor = values[kPoorFactor];
    tuning.richFactor = values[kRichFactor];
    tuning.poor = {values[kPoorWin], values[kPoorBig]};
    tuning.rich = {values[kRichWin], values[kRichBig]};
    for (int step = 0; step < kPlayTimeSteps; ++step) {
        // Seconds and bonuses lie in two parallel groups: step 2 reads values 8 and 15.
        tuning.playTime[step] = {values[kPlaySeconds + step], values[kPlayBonus + step]};
    }
    for (int level = 0; level < kLuckLevels; ++level) {
        // The big group comes before the win group in the list, but the win bonus is given first
        // here: level 1 reads 33, then 27.
        tuning.luck[level] = {values[kLuckWin + level], values[kLuckBig + level]};
    }
    return tuning;
}

int64_t poorLine(const Tuning& tuning, int level) {
    // Each level adds a tenth of the factor: with a factor of 1000, level 5 gives 1500.
    return static_cast<int64_t>((static_cast<float>(level) * 0.1f + 1.0f) * static_cast<float>(tuning.poorFactor));
}

int64_t richLine(const Tuning& tuning, int level) {
    // Level 10 gives 100 + 20 - 10 = 110 times the factor. Starting from int64_t keeps the
    // products from overflowing an int.
    return (int64_t{level} * level + 20 - level) * tuning.richFactor;
}

int playTimeBonus(const Tuning& tuning, int secondsPlayed) {
    for (const Tuning::PlayTimeStep& step : tuning.playTime) {
        // The first step reached wins, so longer times have to come before shorter ones.
        if (secondsPlayed >= step.seconds) return step.winBonus;
    }
    return 0;
}

Chances chancesFor(const MachineTables& tables, const Tuning& tuning, const PlayerState& player) {
    const ChanceBonus wealth = wealthBonus(tuning, player);
    const ChanceBonus luck = luckBonus(tuning, player);
    // Bonuses are added together, not multiplied: a chance of 30 with bonuses of 20, 10 and 0
    // becomes 30 * 1.3, about 39 before the cut to int. The brackets fix the order of the float
    // sums, which can shift the result by one.
    const float winFactor = ((fraction(wealth.win) + 1.0f) + fraction(player.playTimeBonus)) + fraction(luck.win);
    const float bigFactor = (fraction(wealth.big) + fraction(luck.big)) + 1.0f;
    const int win = static_cast<int>(fraction(tables.winChances[player.betIndex]) * winFactor * 100.0f);
    const int big = static_cast<int>(fraction(tables.bigChance) * bigFactor * 100.0f);
    return {.win = std::clamp(win, 0, 100), .big = big, .normal = tables.normalChance};
}

SpinOutcome decideSpin(const MachineTables& tables, const Chances& chances, Dice dice) {
    // A roll equal to the chance loses: at 40, a 39 wins and a 40 does not. The second roll is
    // made only for a win, so the number of rolls differs.
    if (dice(1, 100) >= chances.win) return {false, losingTable(tables)};
    const SymbolTable source = pickWinTable(dice(1, 100), chances);
    return {true, tables.drawTables[static_cast<int>(source)], source};
}

}  // namespace rules
