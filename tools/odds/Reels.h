#pragma once

#include <cstdint>

#include "machine/rules/symbolDraw.h"

namespace odds {

struct Spin {
    bool mayWin = false;
    rules::SymbolTable table = rules::SymbolTable::Plain;
    int payingLines = 0;
    int64_t lineWin = 0;
    int64_t miniGameWin = 0;
    bool miniGame = false;
    int freeSpins = 0;
    int experienceSymbols = 0;
};

// A machine without a screen: the game's rules and random generator, on reels that turn as long as the real ones do at
// 60 frames a second when nobody stops them.
class Reels {
public:
    explicit Reels(const rules::MachineTables& tables) : m_tables(tables) {}

    Spin spin(const rules::Chances& chances, int bet);

private:
    void turnReels(const rules::SpinOutcome& outcome);
    void turnReel(int reel, int symbols, const rules::SpinOutcome& outcome);
    [[nodiscard]] int count(int type, int reels) const;

    const rules::MachineTables& m_tables;
    std::array<rules::WildStack, kMaxReels> m_stacks{};
    rules::Grid m_grid{};
};

}  // namespace odds
