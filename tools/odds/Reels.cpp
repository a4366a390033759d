/*
 * Plays one spin as numbers: the outcome is decided first, then the reels are filled from left to
 * right, and at last the prizes are read off the finished grid. The grid and the wild stacks live
 * on between spins, so while the reels turn, only those already done hold symbols of the current
 * spin.
 */
#include "tools/odds/Reels.h"

#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/rules/playOut.h"
#include "engine/core/Random.h"
#include "machine/rules/awards.h"
#include "machine/rules/payLines.h"
#include "machine/rules/reelMotion.h"

namespace odds {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kWindowHeight = 522;

// Symbols that pass in that time. A new one misses a frame's movement, which widens the gap below it.
float symbolsIn(float seconds, float speed) {
    // At a speed of 600 a frame moves 10 units, so symbols follow each other at kScrollSpacing +
    // 10.
    return seconds * speed / (rules::kScrollSpacing + speed * kFrameSeconds);
}

// The symbols that a reel starts with stand a row apart, and so leave sooner than the ones that follow them.
float headStart(int rows) {
    const float resting = static_cast<float>(rows + 1);
    // With 3 rows a row is 174 high, and the 4 resting symbols need 696 units of travel to leave.
    const float secondsToLeave = resting * kWindowHeight / static_cast<float>(rows) / rules::kReelSpeed;
    return resting - symbolsIn(secondsToLeave + 2 * kFrameSeconds, rules::kReelSpeed);
}

}  // namespace

Spin Reels::spin(const rules::Chances& chances, int bet) {
    const rules::MachineShape& shape = m_tables.shape;
    const rules::SpinOutcome outcome = rules::decideSpin(m_tables, chances, ZYL_Helper::rndInt);
    turnReels(outcome);
    // mayWin tells how the symbols were drawn, not that something was won; that comes from the
    // grid alone.
    Spin result{.mayWin = outcome.winSpin, .table = outcome.source};

    for (int line = 0; line < std::ssize(m_tables.linesFor(shape.reels)); ++line) {
        if (const auto run = rules::longestRun(m_tables, m_grid, line)) {
            ++result.payingLines;
            result.lineWin += rules::linePay(bet, m_tables.multiplier(run->length, run->type));
        }
    }
    const int bonusSymbols = count(shape.bonus(), shape.reels);
    result.miniGame = bonusSymbols >= rules::kFeatureSymbols;
    if (result.miniGame)
        result.miniGameWin = bonus::playMiniGameOut(shape.machine, bonusSymbols, bet, engine::randomInt);
    result.freeSpins = rules::freeSpinsFor(count(shape.scatter(), shape.reels));
    result.experienceSymbols = count(shape.experience(), shape.reels);
    return result;
}

void Reels::turnReels(const rules::SpinOutcome& outcome) {
    const rules::MachineShape& shape = m_tables.shape;
    // Grows from reel to reel, as each one turns for as long as the one before it and then some.
    // It stays a float so that fractions add up, and is cut to whole symbols only for the call.
    float passed = headStart(shape.rows);
    for (int reel = 0; reel < shape.reels; ++reel) {
        // Counts only the reels to the left, since the others still show the last spin.
        const bool suspense = rules::isSuspense(count(shape.scatter(), reel), count(shape.bonus(), reel));
        passed += suspense ? symbolsIn(rules::kSuspenseStopSeconds, rules::kSuspenseSpeed)
                           : symbolsIn(rules::kStopSeconds, rules::kReelSpeed);
        turnReel(reel, static_cast<int>(passed), outcome);
    }
}

void Reels::turnReel(int reel, int symbols, const rules::SpinOutcome& outcome) {
    const rules::MachineShape& shape = m_tables.shape;
    // The last symbol drawn stops above the window; all before the rows below it have scrolled away.
    for (int row = shape.rows + 1 - symbols; row <= shape.rows; ++row) {
        // With 3 rows and 10 symbols, row runs from -6 to 3: six scroll away, 0 to 2 are kept and
        // 3 stops above the window. The unseen ones are drawn as well, since they use up random
        // numbers too. Fewer than rows + 1 symbols would leave old ones in the lowest rows.
        const int type = rules::drawSymbol(shape, outcome, reel, m_stacks[reel], ZYL_Helper::rndInt).type;
        if (row < 0 || row == shape.rows) continue;
        const bool guarded = reel == rules::kGuardedReel && !outcome.winSpin;
        m_grid[reel][row] = guarded ? rules::guardedType(shape, m_grid, type) : type;
    }
}

int Reels::count(int type, int reels) const {
    int found = 0;
    for (int reel = 0; reel < reels; ++reel) found += static_cast<int>(std::ranges::count(m_grid[reel], type));
    return found;
}

}  // namespace odds
