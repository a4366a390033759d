#pragma once

#include "machine/rules/spinOdds.h"

namespace odds {

constexpr int kSpinsToReachLevelTen = 600;

struct NewPlayerResults {
    int slowestFirstLevel = 0;  // In paid spins.
    int medianToLevelTen = 0;
    double shareAtLevelTen = 0;  // Within kSpinsToReachLevelTen paid spins, without running out of credits.
};

// Plays from a fresh save, never touching the bet and never gambling. The level tables must be in gameData.
NewPlayerResults followNewPlayers(const rules::MachineTables& tables, const rules::Tuning& tuning, int players);

}  // namespace odds
