// A long sitting at each machine, with the books kept on the side.
#include "machine/rules/awards.h"
#include "machine/rules/payLines.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "tests/machine/TestMachine.h"

namespace {

constexpr int kSpins = 1000;

// Keeps its own account of the credits and compares it with the saved balance after each spin.
// Line wins and free spins are worked out again from the symbols on show, so a payment that is
// missed or made twice shows at the spin where it happened.
class Ledger : public testing::TestWithParam<int> {
protected:
    // Returns when the spin has been paid.
    void playSpin() {
        // Some spins start by themselves, and a tap is needed only when none is under way.
        if (!m_game.isSpinning()) m_game.tapSpin();
        if (!m_game.isSpinning()) m_game.tapSpin();  // The first tap after free spins only ends them.
        ASSERT_TRUE(m_game.isSpinning());
        if (m_freeSpins > 0) {
            --m_freeSpins;
        } else {
            m_credits -= m_game.bet();
        }
        m_game.tapSpin();
        m_game.secondsToResult();

        const rules::MachineShape& shape = m_game.tables.shape;
        const rules::Grid grid = m_game.reels().grid();
        for (int line = 0; line < shape.lineCount; ++line) {
            const auto run = rules::longestRun(m_game.tables, grid, line);
            if (run) m_credits += rules::linePay(m_game.bet(), m_game.tables.multiplier(run->length, run->type));
        }
        const auto inView = [&grid](int type) {
            int count = 0;
            for (const auto& reel : grid) count += static_cast<int>(std::ranges::count(reel, type));
            return count;
        };
        // Added after this spin's own free spin was taken off, so spins won during free spins pile
        // up.
        m_freeSpins += rules::freeSpinsFor(inView(shape.scatter()));
        m_mustWait = inView(shape.experience()) > 0;
    }

    void sitThroughCelebrations() {
        const auto busy = [this] {
            return m_game.reels().onSpecilly() || m_game.reels().isPaused() ||
                   gameScene::getInstace()->isShowingFreeSpinTotal();
        };
        while (busy()) {
            // Wakes for a mini-game too, since that would wait for taps. The loop then looks
            // again, as more may follow.
            ASSERT_TRUE(m_game.waitUntil([&] { return !busy() || m_game.sideGame(); }));
            if (!m_game.sideGame()) break;
            // A mini-game's prize is for its own tests to judge.
            const int64_t before = m_game.savedGold();
            ASSERT_TRUE(m_game.playSideGame());
            EXPECT_GE(m_game.savedGold(), before);
            m_credits += m_game.savedGold() - before;
        }
        if (m_mustWait) m_game.wait(1.1);
        // Pays for each level passed: from 3 to 5 adds the rewards of 4 and 5.
        while (m_level < levelData::getInstace()->getExpLevel()) {
            m_credits += gameData::getInstance()->getLevelUpGold(++m_level);
        }
    }

    // The credits pass 32 bits on the way.
    int64_t m_credits = 2'147'480'000;
    // Reads the credits, so it must be declared after them. They start 3,647 below the 32-bit
    // limit, and the machine's number is the seed, which makes a failure repeatable.
    TestMachine m_game{{.saved = {{"save_gold", std::to_string(m_credits)}}, .seed = static_cast<uint32_t>(GetParam())},
                       GetParam()};
    int m_level = 0;
    int m_freeSpins = 0;
    bool m_mustWait = false;
};

INSTANTIATE_TEST_SUITE_P(, Ledger, testing::Range(1, kMachineCount + 1), testing::PrintToStringParamName());

}  // namespace

TEST_P(Ledger, CreditsAreTheStartLessBetsPlusWinsAndRewards) {
    // Runs on past the last counted spin until the free spins are used up, so none is pending at
    // the restart.
    for (int spin = 0; spin < kSpins || m_freeSpins > 0; ++spin) {
        ASSERT_NO_FATAL_FAILURE(playSpin()) << "spin " << spin;
        ASSERT_NO_FATAL_FAILURE(sitThroughCelebrations()) << "spin " << spin;
        ASSERT_EQ(m_game.savedGold(), m_credits) << "spin " << spin;
    }
    // Leaves the credits on display time to reach the final amount.
    m_game.wait(10);
    EXPECT_THAT(m_game.texts(), testing::Contains(amountText(m_credits)));
    m_game.restart();
    EXPECT_EQ(m_game.savedGold(), m_credits);
}
