/*
 * Simulates fresh players one at a time and boils their paid-spin counts down to three figures.
 * Each gets a NewPlayer of its own, whose credits, bet, experience and free spins carry over from
 * spin to spin. It is asked for level 1 first and then plays on from there to the last guided
 * level, so the second count includes the first.
 */
#include "tools/odds/newPlayers.h"

#include "machine/rules/awards.h"
#include "shell/gameData.h"
#include "tools/odds/Reels.h"

namespace odds {
namespace {

constexpr int64_t kStartCredits = 50'000;
constexpr int kSecondsPerSpin = 4;
// One above the highest real count, 600, so those who fail sort to the end.
constexpr int kNever = kSpinsToReachLevelTen + 1;

class NewPlayer {
public:
    NewPlayer(const rules::MachineTables& tables, const rules::Tuning& tuning)
        : m_tables(tables), m_tuning(tuning), m_reels(tables) {}

    // The paid spins made by then since the start, or kNever.
    int playToLevel(int level) {
        while (m_state.level < level) {
            // Free spins go first: they cost nothing, are not counted, and can still rescue a
            // player who is out of credits.
            if (m_freeSpins > 0) {
                --m_freeSpins;
            } else if (m_paidSpins < kSpinsToReachLevelTen && m_state.credits >= bet()) {
                ++m_paidSpins;
                m_state.credits -= bet();
            } else {
                return kNever;
            }
            spin();
        }
        return m_paidSpins;
    }

private:
    [[nodiscard]] int bet() const { return m_data.getLevelGold(m_state.level)[m_state.betIndex]; }

    void spin() {
        m_state.playTimeBonus = rules::playTimeBonus(m_tuning, m_paidSpins * kSecondsPerSpin);
        const Spin result = m_reels.spin(rules::chancesFor(m_tables, m_tuning, m_state), bet());
        m_state.credits += result.lineWin + result.miniGameWin;
        m_freeSpins += result.freeSpins;
        m_experience += static_cast<float>(bet() * (1 + result.experienceSymbols)) * (1 - rules::kExperienceStep);

        const int64_t surplus = rules::surplusExperience(m_experience, m_data.getLevelExp(m_state.level));
        if (surplus <= 0) return;
        m_experience = static_cast<float>(surplus);
        // The level rises before both lookups, so the gold and the bets are the new level's. The
        // bet becomes the last in that list.
        m_state.credits += m_data.getLevelUpGold(++m_state.level);
        m_state.betIndex = static_cast<int>(m_data.getLevelGold(m_state.level).size()) - 1;
    }

    const gameData& m_data = *gameData::getInstance();
    const rules::MachineTables& m_tables;
    const rules::Tuning& m_tuning;
    Reels m_reels;
    rules::PlayerState m_state{.credits = kStartCredits};
    float m_experience = 0;
    int m_paidSpins = 0;
    int m_freeSpins = 0;
};

}  // namespace

NewPlayerResults followNewPlayers(const rules::MachineTables& tables, const rules::Tuning& tuning, int players) {
    NewPlayerResults results;
    std::vector<int> spins;
    for (int number = 0; number < players; ++number) {
        NewPlayer player(tables, tuning);
        results.slowestFirstLevel = std::max(results.slowestFirstLevel, player.playToLevel(1));
        spins.push_back(player.playToLevel(rules::kLastGuidedLevel));
    }
    std::ranges::sort(spins);
    // With 4 players this is the third smallest count, and kNever if two of them failed.
    results.medianToLevelTen = spins[spins.size() / 2];
    results.shareAtLevelTen = 1 - static_cast<double>(std::ranges::count(spins, kNever)) / players;
    return results;
}

}  // namespace odds
