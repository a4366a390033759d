// The tables that ship with the game.
#include "ZYLILE/core/ZYL_Helper.h"
#include "machine/rules/awards.h"
#include "shell/gameData.h"
#include "tests/machine/TestMachine.h"
#include "tools/odds/Survey.h"
#include "tools/odds/newPlayers.h"

TEST(Tables, BetsRiseInTensAndEveryLevelHasItsRow) {
    TestMachine game;
    const gameData& data = *gameData::getInstance();
    for (int level = 0; level <= kTopExpLevel; ++level) {
        SCOPED_TRACE(level);
        const std::vector<int>& bets = data.getLevelGold(level);
        EXPECT_TRUE(std::ranges::is_sorted(bets));
        EXPECT_TRUE(std::ranges::all_of(bets, [](int bet) { return bet % 10 == 0 && bet >= 50 && bet <= 500'000; }));
        // The bet's place in the list outlasts a level-up.
        EXPECT_GE(bets.size(), data.getLevelGold(std::max(0, level - 1)).size());
        EXPECT_GT(data.getLevelExp(level), 0);
    }
}

class EveryMachine : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, EveryMachine, testing::Range(1, kMachineCount + 1), testing::PrintToStringParamName());

// A machine opens only when its tables pass findFault and each of its symbols has a picture.
TEST_P(EveryMachine, HasPlayableTablesThatMeetTheGoals) {
    TestMachine game({}, GetParam());
    const rules::MachineTables& tables = game.tables;
    EXPECT_EQ(std::ssize(tables.linesFor(tables.shape.reels)), tables.shape.lineCount);
    for (int run = rules::kShortestRun; run <= tables.shape.reels; ++run) {
        for (int type = 1; type <= tables.shape.wild(); ++type) EXPECT_GT(tables.multiplier(run, type), 0);
    }
    // So one survey speaks for all the bets.
    EXPECT_THAT(tables.winChances, testing::Each(tables.winChances.front()));

    ZYL_Helper::rndSeed(1);
    const odds::Survey survey(tables, rules::chancesFor(tables, {}, {}), 50, 200'000);
    EXPECT_TRUE(survey.meetsGoals()) << "roamwell-odds has the figures; the return is " << survey.totalReturn();
}

TEST(Tables, NewPlayersClimbQuickly) {
    TestMachine game;
    const rules::Tuning tuning = rules::Tuning::fromValues(gameData::getInstance()->weightaddpeilv);
    const odds::NewPlayerResults results = odds::followNewPlayers(game.tables, tuning, 100);
    EXPECT_LE(results.slowestFirstLevel, 20);
    EXPECT_GE(results.shareAtLevelTen, 0.8);
}
