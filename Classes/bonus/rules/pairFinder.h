#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace bonus {

// Cards are turned until two show the same. Two prizes win that prize; two blanks lead to the next, richer level.
class PairFinder {
public:
    static constexpr const char* kTable = "xml/sgame5Cfg.xml";
    static constexpr int kLevels = 5;
    static constexpr int kPrizes = 5;
    static constexpr int64_t kBlank = 0;

    // Reads the table afresh. Nothing when it is incomplete, or when its last level could never be won.
    [[nodiscard]] static std::optional<PairFinder> load(int64_t stake);

    // Levels count from 1, prizes from 0.
    int level() const { return m_level; }
    void raiseLevel();
    int64_t prize(int level, int index) const { return m_stake * m_levels[level - 1].multipliers[index]; }

    // What a card shows at this level. roll is 1..100.
    [[nodiscard]] int64_t drawCard(int roll) const;
    // Notes a turned card; true when it makes a pair.
    bool addCard(int64_t value);
    // This deal's cards in the order they were turned.
    const std::vector<int64_t>& turned() const { return m_turned; }
    // What the deal's pair shows; a blank while there is none.
    int64_t pairValue() const { return m_pairValue; }
    void newDeal();

private:
    struct Level {
        std::array<int, kPrizes> multipliers{};
        std::array<int, kPrizes> weights{};  // Percent. What they leave of 100 is the chance of a blank.
    };

    int64_t drawAt(int level, int roll) const;

    std::array<Level, kLevels> m_levels{};
    int64_t m_stake = 0;
    int m_level = 1;
    std::vector<int64_t> m_turned;
    int64_t m_pairValue = kBlank;
};

}  // namespace bonus
