#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "tools/harness/Harness.h"
#include "tools/harness/Monkey.h"
#include "tools/soak/Ledger.h"
#include "tools/soak/SlowJavaSide.h"

// One player's sitting: the monkey plays, the world round the game misbehaves, the ledger audits every frame, and every
// minute or so a patient player shows that the game is not stuck. The seed picks the player, the machine and the
// screen's shape, such that any 110 seeds in a row have every combination.
class Soak {
public:
    Soak(uint32_t seed, Tally& tally);
    ~Soak();

    // Throws std::runtime_error at the first thing that is wrong.
    void play(double seconds);

    // Who plays where.
    std::string description() const;
    Harness& game() { return m_game; }

private:
    void launch();
    void disturb();
    void restart();
    void visitBackground();
    void applyConditions();
    void check();
    void afterFrame();
    void plantFeatures();
    bool chance(int percent);
    int below(int count);

    const uint32_t m_seed;
    Tally& m_tally;
    SlowJavaSide m_javaSide;  // Before the game, which may send to it until it is gone.
    Harness m_game;
    Ledger m_ledger;
    Monkey m_monkey;
    std::mt19937 m_dice;

    int64_t m_frames = 0;  // Played, so without the time away.
    bool m_backendUp = true;
    bool m_storeRefuses = false;
    bool m_loginsRefused = false;
    bool m_lucky = false;  // Features are planted on the reels.
    bool m_wasSpinning = false;
    std::array<int, 2> m_planted{};  // For this spin, the type that each of the two bottom rows gets, or 0.
};
