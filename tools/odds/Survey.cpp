/*
 * Plays paid spins on simulated reels, each with the free spins that follow from it, and adds up
 * the wins in bets. One set of sums gives the returns, rates and margin. A second set, kept per
 * symbol table, lets returnAt weigh the same spins anew for other chances without playing again.
 */
#include "tools/odds/Survey.h"

#include <cmath>

#include "machine/rules/awards.h"

namespace odds {
namespace {

bool within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

Survey::Survey(const rules::MachineTables& tables, const rules::Chances& chances, int bet, int64_t paidSpins)
    : m_paidSpins(static_cast<double>(paidSpins)) {
    Reels reels(tables);
    for (int64_t round = 0; round < paidSpins; ++round) {
        const double betsWon = playRound(reels, chances, bet);
        // Squares the whole round, because free spins depend on the spin that awarded them and
        // only whole rounds are independent samples.
        m_squaredRounds += betsWon * betsWon;
    }
}

// A paid spin and the free spins that come of it.
double Survey::playRound(Reels& reels, const rules::Chances& chances, int bet) {
    // Tables that award more than a free spin per spin would never finish.
    constexpr int kLongestRound = 10'000;
    double betsWon = 0;
    // Spin 0 is the paid one. If it awards 10 free spins, due becomes 11, and free spins can add
    // more.
    for (int played = 0, due = 1; played < std::min(due, kLongestRound); ++played) {
        const Spin spin = reels.spin(chances, bet);
        const double lineBets = static_cast<double>(spin.lineWin) / bet;
        const double miniGameBets = static_cast<double>(spin.miniGameWin) / bet;
        due += spin.freeSpins;
        betsWon += lineBets + miniGameBets;
        m_miniGameBets += miniGameBets;

        TableTally& tally = spin.mayWin ? m_winning[static_cast<int>(spin.table)] : m_losing;
        tally.spins += 1;
        tally.betsWon += lineBets + miniGameBets;
        tally.freeSpins += spin.freeSpins;

        // The rates below are per paid spin, so a free spin adds to the returns only.
        if (played > 0) {
            m_freeSpinBets += lineBets;
            continue;
        }
        m_lineBets += lineBets;
        m_hits += spin.payingLines > 0;
        m_freeSpinAwards += spin.freeSpins > 0;
        m_miniGames += spin.miniGame;
        m_bigWins += rules::winSize(spin.lineWin, bet) != rules::WinSize::Ordinary;
    }
    return betsWon;
}

double Survey::margin() const {
    // The mean of the squares less the square of the mean. A variance of 100 over 1,000,000 rounds
    // gives 1.96 * 10 / 1000, about 0.02.
    const double variance = perSpin(m_squaredRounds) - totalReturn() * totalReturn();
    return 1.96 * std::sqrt(variance / m_paidSpins);
}

bool Survey::meetsGoals() const {
    // The margin widens the band for chance: at 0.01 a return from 0.93 to 0.98 passes. The rates
    // get no such allowance.
    return within(totalReturn(), 0.94 - margin(), 0.97 + margin()) && within(hitRate(), 0.25, 0.45) &&
           within(freeSpinRate(), 1.0 / 200, 1.0 / 60) && within(miniGameRate(), 1.0 / 200, 1.0 / 60) &&
           within(bigWinRate(), 1.0 / 300, 1.0 / 40);
}

double Survey::returnAt(const rules::Chances& chances) const {
    double betsWon = 0;
    double freeSpins = 0;
    const auto add = [&](const TableTally& tally, double share) {
        // A table that the survey never used has no average and would divide by zero.
        if (tally.spins == 0) return;
        betsWon += share * tally.betsWon / tally.spins;
        freeSpins += share * tally.freeSpins / tally.spins;
    };
    // A win value of 31 gives 0.30; 0 and 1 both give 0.
    const double mayWin = std::max(0, chances.win - 1) / 100.0;
    add(m_losing, 1 - mayWin);
    // Each of the 100 rolls is equally likely, so a table's share is the number of rolls that pick
    // it.
    for (int roll = 1; roll <= 100; ++roll) {
        add(m_winning[static_cast<int>(rules::pickWinTable(roll, chances))], mayWin / 100);
    }
    // Free spins bring free spins in turn: at 0.2 per spin, a paid spin leads to 1 / (1 - 0.2) =
    // 1.25 spins in all. This holds only below 1.
    return betsWon / (1 - freeSpins);
}

}  // namespace odds
