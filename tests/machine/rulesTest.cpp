/*
 * Checks the rules of a machine as plain functions, without starting a game: the odds of a spin,
 * the symbols drawn, the lines paid and the tables refused. The tests take the valid tables of
 * smallMachine() and change only what a case is about. Chance is replaced by loadedDice, which
 * hands out the numbers queued in the shared rolls, so a test must fill the queue before each call
 * that rolls.
 */
#include <gmock/gmock.h>

#include <deque>

#include "machine/rules/awards.h"
#include "machine/rules/payLines.h"

using namespace rules;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

namespace {

constexpr int kWild = 7, kScatter = 8, kBonus = 9;

// Five reels, three rows, six plain types and one line along the bottom.
MachineTables smallMachine() {
    // Weights and ranges go together by position and the weights add up to 100: the fifth class,
    // weight 10, draws type 7, the wild. Lines and pays are indexed by run length less 3, pays
    // then by type less 1. Rows in a line count from 1 at the bottom, and -1 marks a reel the run
    // does not reach.
    MachineTables tables;
    tables.shape = {.machine = 1, .reels = 5, .rows = 3, .plainTypes = 6, .wildPieces = 2, .lineCount = 1};
    for (DrawTable& table : tables.drawTables) {
        table.weights = {10, 20, 10, 10, 10, 10, 20, 10};
        table.ranges = {{{1, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}};
    }
    tables.winChances = {50};
    tables.bigChance = 8;
    tables.normalChance = 60;
    tables.names.assign(kWild, "name");
    tables.lines = {{{{1, 1, 1, -1, -1}}, {{1, 1, 1, 1, -1}}, {{1, 1, 1, 1, 1}}}};
    tables.pays = {std::vector(kWild, 5), std::vector(kWild, 10), std::vector(kWild, 20)};
    return tables;
}

// Dice that give what the test says, as far as the range asked for allows.
std::deque<int> rolls;
int loadedDice(int lowest, int highest) {
    // at() throws when a rule rolls more often than the test planned. Thanks to the clamp, a
    // queued 100 means the highest number the rule allows.
    const int roll = rolls.at(0);
    rolls.pop_front();
    return std::clamp(roll, lowest, highest);
}

}  // namespace

TEST(SpinOdds, ShiftWithWealthTimeAndLuck) {
    std::array<int, kTuningValues> values{1000, 200'000, 20, -20, 50, -50};
    values[26 + 3] = 100;
    values[32 + 3] = 40;
    const Tuning tuning = Tuning::fromValues(values);
    const struct {
        const char* name;
        int base;
        PlayerState player;
        int win, big;
    } cases[] = {
        {"on the poor line", 50, {.credits = 2000, .level = 10}, 50, 8},
        {"below it", 50, {.credits = 1999, .level = 10}, 60, 12},
        {"on the rich line", 50, {.credits = 4'000'000}, 50, 8},
        {"above it", 50, {.credits = 4'000'001}, 40, 4},
        {"a rich line beyond 32 bits", 50, {.credits = 2'000'000'000, .level = 109}, 50, 8},
        {"play time", 50, {.credits = 5000, .playTimeBonus = 4}, 52, 8},
        {"luck", 50, {.credits = 5000, .luckLevel = 3, .luckSpins = 1}, 70, 16},
        {"luck used up", 50, {.credits = 5000, .luckLevel = 3}, 50, 8},
        {"no such luck level", 50, {.credits = 5000, .luckLevel = 6, .luckSpins = 1}, 50, 8},
        {"float rounding takes a point", 40, {.credits = 5000}, 39, 8},
        {"never above 100", 90, {.credits = 0}, 100, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MachineTables tables = smallMachine();
        tables.winChances = {c.base};
        const Chances chances = chancesFor(tables, tuning, c.player);
        EXPECT_EQ(chances.win, c.win);
        EXPECT_EQ(chances.big, c.big);
    }
}

TEST(SpinOdds, PlayTimeTakesTheFirstStepReached) {
    // From the seventh value on come seven times, longest first, then their seven bonuses. 39
    // seconds miss 40 but reach 30, which gives 3; below 10 there is none.
    const Tuning tuning = Tuning::fromValues({0, 0, 0, 0, 0, 0, 70, 60, 50, 40, 30, 20, 10, 7, 6, 5, 4, 3, 2, 1});
    for (const auto& [seconds, bonus] : {std::pair{9, 0}, {10, 1}, {39, 3}, {70, 7}, {9999, 7}}) {
        EXPECT_EQ(playTimeBonus(tuning, seconds), bonus) << seconds;
    }
}

// The first roll must be below the win chance, so 50 against 50 loses, and a losing spin rolls no
// second time. The second counts from the top: above 100 - 60 = 40 is a normal win, above 100 - 8
// = 92 a big one.
TEST(SpinOdds, RollsPickTheTable) {
    const struct {
        std::deque<int> rolls;
        bool mayWin;
        SymbolTable table;
    } cases[] = {
        {{50}, false, SymbolTable::Plain},        {{49, 40}, true, SymbolTable::Plain},
        {{49, 41}, true, SymbolTable::NormalWin}, {{1, 92}, true, SymbolTable::NormalWin},
        {{1, 93}, true, SymbolTable::BigWin},
    };
    for (const auto& c : cases) {
        rolls = c.rolls;
        const SpinOutcome outcome = decideSpin(smallMachine(), {.win = 50, .big = 8, .normal = 60}, loadedDice);
        EXPECT_EQ(outcome.winSpin, c.mayWin);
        EXPECT_EQ(outcome.source, c.table);
        EXPECT_TRUE(rolls.empty());
    }
}

TEST(SymbolDraw, EveryClassGetsItsWeight) {
    const DrawTable table = smallMachine().drawTables[0];
    std::array<int, kSymbolClasses> shares{};
    for (int roll = 1; roll <= 100; ++roll) ++shares[pickClass(table, roll)];
    EXPECT_EQ(shares, table.weights);
    // The first class holds rolls 1 to 9 and gets its tenth from 90, which lies between the
    // classes ending at 89 and starting at 91.
    for (const auto& [roll, symbolClass] : {std::pair{9, 0}, {10, 1}, {89, 6}, {90, 0}, {91, 7}}) {
        EXPECT_EQ(pickClass(table, roll), symbolClass) << roll;
    }
}

TEST(SymbolDraw, LosingSpinKeepsFeaturesOffTheFirstThreeReels) {
    const MachineTables tables = smallMachine();
    rolls = {100};
    const SpinOutcome losing = decideSpin(tables, {.win = 50}, loadedDice);
    std::vector<int> highest;
    for (int reel = 0; reel < kMaxReels; ++reel) {
        WildStack stack;
        // Two rolls of 100 ask for the highest type the reel can give. Here that is the last plain
        // type on reels one to three and the bonus on the other two; the experience symbol, type
        // 10, stays out.
        rolls = {100, 100};
        highest.push_back(drawSymbol(tables.shape, losing, reel, stack, loadedDice).type);
    }
    EXPECT_THAT(highest, ElementsAre(6, 6, 6, kBonus, kBonus));
}

TEST(SymbolDraw, WildBringsItsStack) {
    const MachineTables tables = smallMachine();
    const SpinOutcome outcome{true, tables.drawTables[0]};
    constexpr int kWildRoll = 50, kLowRoll = 1, kExperienceRoll = 100;
    WildStack stack;
    std::vector<std::string> frames;
    // A wild is followed by its two further pieces whatever is rolled meanwhile, even another
    // wild. The last roll comes after the second stack is complete, so it counts again.
    for (const int roll : {kWildRoll, kLowRoll, kWildRoll, kWildRoll, kExperienceRoll, kLowRoll, kExperienceRoll}) {
        rolls = {roll, 1};
        frames.push_back(symbolFrame(tables.shape, drawSymbol(tables.shape, outcome, 0, stack, loadedDice)));
    }
    EXPECT_THAT(frames, ElementsAre("reel1_7.png", "reel1_7_1.png", "reel1_7_2.png", "reel1_7.png", "reel1_7_1.png",
                                    "reel1_7_2.png", "reelexp_3.png"));
}

// Type 4 is among the first reel's lowest three and gives way to 3. Type 5 sits only in the fourth
// row and may stay. With just types 1 and 2 to choose from, both taken, the type is left as it is.
TEST(SymbolDraw, GuardAvoidsTheFirstReelsBottomThree) {
    const Grid grid{{{1, 2, 4, 5}}};
    MachineShape shape = smallMachine().shape;
    EXPECT_EQ(guardedType(shape, grid, 4), 3);
    EXPECT_EQ(guardedType(shape, grid, 5), 5);
    shape.plainTypes = 2;
    EXPECT_EQ(guardedType(shape, grid, 2), 2);
}

// Wilds stand in for the first plain type after them, so three wilds and a 1 pay as four 1s, not
// as three wilds. A scatter ends the run, and two wilds before one are too few to pay.
TEST(PayLines, PayTheLongestRunFromTheLeft) {
    const struct {
        std::array<int, kMaxReels> types;
        int length, type;
    } cases[] = {
        {{1, 1, 1, 2, 1}, 3, 1},
        {{1, kWild, 1, 1, 2}, 4, 1},
        {{kWild, kWild, 3, 3, 3}, 5, 3},
        {{kWild, kWild, kWild, 1, 2}, 4, 1},
        {{kWild, kWild, kWild, kScatter, 2}, 3, kWild},
        {{kWild, kWild, kWild, kWild, kWild}, 5, kWild},
        {{kWild, kWild, kScatter, kScatter, kScatter}, 0, 0},
        {{1, 1, kScatter, 1, 1}, 0, 0},
        {{2, 1, 1, 1, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.types));
        Grid grid{};
        for (int reel = 0; reel < kMaxReels; ++reel) grid[reel][0] = c.types[reel];
        const LineRun found = longestRun(smallMachine(), grid, 0).value_or(LineRun{});
        EXPECT_EQ(found.length, c.length);
        EXPECT_EQ(found.type, c.type);
    }
}

// A pay is bet times multiplier over 10, so 3 times 5 gives 1 and 9 times 1 gives 0. The third
// amount, 5 billion, no longer fits 32 bits. Wins are big from 10 bets and mega from 20.
TEST(PayLines, AmountsRoundDownAndNeverWrap) {
    EXPECT_EQ(linePay(3, 5), 1);
    EXPECT_EQ(linePay(9, 1), 0);
    EXPECT_NEAR(static_cast<double>(linePay(500'000, 100'000)), 5e9, 1e3);
    EXPECT_EQ(winSize(999, 100), WinSize::Ordinary);
    EXPECT_EQ(winSize(1000, 100), WinSize::Big);
    EXPECT_EQ(winSize(1999, 100), WinSize::Big);
    EXPECT_EQ(winSize(2000, 100), WinSize::Mega);
}

TEST(MachineTables, RefuseWhatCannotBePlayed) {
    const struct {
        void (*spoil)(MachineTables&);
        const char* fault;
    } cases[] = {
        {[](MachineTables& t) { t.shape.reels = 4; }, "4 reels"},
        {[](MachineTables& t) { t.shape.rows = 6; }, "6 rows"},
        {[](MachineTables& t) { t.shape.plainTypes = 2'000'000'000; }, "plain symbols"},
        {[](MachineTables& t) { t.shape.wildPieces = -4; }, "wild pieces"},
        {[](MachineTables& t) { t.lines[1].clear(); }, "too few lines"},
        {[](MachineTables& t) { t.shape.lineCount = 2; }, "2 lines to play but 1 in the table"},
        {[](MachineTables& t) { t.lines[2][0][4] = 4; }, "bad row"},
        {[](MachineTables& t) { t.lines[0][0][4] = 0; }, "bad row"},
        {[](MachineTables& t) { t.lines[0][0][2] = -1; }, "bad row"},
        {[](MachineTables& t) { t.drawTables[2].ranges[7].highest = 11; }, "types 10 to 11"},
        {[](MachineTables& t) { t.drawTables[1] = {}; }, "types 0 to 0"},
        {[](MachineTables& t) { t.pays.fill(std::vector(kWild, 0)); }, "no line pays"},
        {[](MachineTables& t) { t.pays[1][2] = -5; }, "a pay of -5 for 4 of symbol 3"},
        {[](MachineTables& t) { t.pays[2].clear(); }, "no pays for runs of 5"},
        {[](MachineTables& t) { t.names.pop_back(); }, "no name for symbol 7"},
        {[](MachineTables& t) { t.winChances.clear(); }, "no win chance"},
    };
    // The unspoiled tables must pass first, so that each fault below can come only from the one
    // change its case makes.
    EXPECT_EQ(findFault(smallMachine(), 1), std::nullopt);
    for (const auto& c : cases) {
        MachineTables tables = smallMachine();
        c.spoil(tables);
        EXPECT_THAT(findFault(tables, 1), Optional(HasSubstr(c.fault)));
    }
}
