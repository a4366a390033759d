#pragma once

#include "tools/odds/Reels.h"

namespace odds {

// What a long run of paid spins at one bet gave. Returns are shares of the credits bet; rates are per paid spin.
class Survey {
public:
    Survey(const rules::MachineTables& tables, const rules::Chances& chances, int bet, int64_t paidSpins);

    [[nodiscard]] double totalReturn() const { return lineReturn() + freeSpinReturn() + miniGameReturn(); }
    // Half the width of its 95 % confidence interval.
    [[nodiscard]] double margin() const;
    [[nodiscard]] double lineReturn() const { return perSpin(m_lineBets); }
    [[nodiscard]] double freeSpinReturn() const { return perSpin(m_freeSpinBets); }
    [[nodiscard]] double miniGameReturn() const { return perSpin(m_miniGameBets); }

    [[nodiscard]] double hitRate() const { return perSpin(m_hits); }
    [[nodiscard]] double freeSpinRate() const { return perSpin(m_freeSpinAwards); }
    [[nodiscard]] double miniGameRate() const { return perSpin(m_miniGames); }
    // Line totals of 10 bets or more.
    [[nodiscard]] double bigWinRate() const { return perSpin(m_bigWins); }
    // Whether all of these are where a machine should have them.
    [[nodiscard]] bool meetsGoals() const;

    // The return at other chances. These only change how often each table is used, so the same spins can tell.
    [[nodiscard]] double returnAt(const rules::Chances& chances) const;

private:
    struct TableTally {
        double spins = 0;
        double betsWon = 0;
        double freeSpins = 0;
    };

    double playRound(Reels& reels, const rules::Chances& chances, int bet);
    [[nodiscard]] double perSpin(double total) const { return total / m_paidSpins; }

    double m_paidSpins;
    double m_lineBets = 0;
    double m_freeSpinBets = 0;
    double m_miniGameBets = 0;
    double m_squaredRounds = 0;
    double m_hits = 0;
    double m_freeSpinAwards = 0;
    double m_miniGames = 0;
    double m_bigWins = 0;
    TableTally m_losing;
    std::array<TableTally, rules::kDrawTableCount> m_winning{};
};

}  // namespace odds
