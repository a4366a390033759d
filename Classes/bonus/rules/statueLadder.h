#pragma once

#include <cstdint>
#include <vector>

#include "bonus/rules/prizePick.h"

// Idol Island's game: each step climbs a rung or fails, until the top or the second failure. The rung held is paid.
namespace bonus {

inline constexpr const char* kStatueTable = "xml/sgame11Cfg.xml";
inline constexpr int kStatueCount = 3;

// Reads the file afresh: a reward and a pass chance for each rung, from the bottom. Empty when it is unusable.
[[nodiscard]] PrizeTable loadStatueTable();

class StatueLadder {
public:
    static constexpr int kFailuresAllowed = 2;

    // Without rungs there is no reward, and no step to take.
    StatueLadder() = default;
    StatueLadder(PrizeTable rungs, int64_t stake);

    // roll is 0..100; it passes when it is below the chance of the rung held.
    bool passes(int roll) const { return roll < m_rungs[m_level].second; }
    void step(bool passed);

    int level() const { return m_level; }
    int failures() const { return m_failures; }
    bool isOver() const { return m_failures >= kFailuresAllowed || m_level + 1 >= std::ssize(m_rungs); }
    const std::vector<int64_t>& rewards() const { return m_rewards; }
    int64_t rewardHeld() const { return m_rewards.empty() ? 0 : m_rewards[m_level]; }

private:
    PrizeTable m_rungs;
    std::vector<int64_t> m_rewards;
    int m_level = 0;
    int m_failures = 0;
};

enum class StatueMark { Fail, Pass };

// What each statue hides: one failure and two passes at random, except that the chosen statue has the step's result.
[[nodiscard]] std::vector<StatueMark> dealStatueMarks(int chosen, bool passed);

}  // namespace bonus
