// roamwell-odds: plays the game's own rules over the XML tables and prints what each machine gives.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/system/Files.h"
#include "machine/machineLoader.h"
#include "machine/rules/awards.h"
#include "shell/gameData.h"
#include "tools/odds/Survey.h"
#include "tools/odds/newPlayers.h"

namespace {

constexpr int kNewPlayers = 500;

struct Options {
    int machine = 0;  // All of them.
    int64_t spins = 1'000'000;
    int seed = 1;
};

std::string onceIn(double rate) {
    // A rate of 0.0125 prints as 1/80; the test keeps a rate of zero from dividing.
    return rate > 0 ? fmt::format("1/{:.0f}", 1 / rate) : "never";
}

void printHeading() {
    // The widths match the rows of printSurvey, where the return takes 6 + 4 + 4 = 14 characters
    // with its margin. The first "free" and "mini" are shares of the return, the second pair tells
    // how often they come.
    fmt::print("{:>7} {:>7} {:>14} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}\n", "machine", "bet", "return %", "lines",
               "free", "mini", "hit %", "free", "mini", "10x");
}

odds::Survey printSurvey(const rules::MachineTables& tables, int betIndex, int bet, int64_t spins) {
    // Empty tuning and a player state with nothing set but the bet index, so the survey shows the
    // odds before any shift for wealth, play time or luck.
    const odds::Survey survey(tables, rules::chancesFor(tables, {}, {.betIndex = betIndex}), bet, spins);
    fmt::print("{:7} {:7} {:6.2f} +- {:4.2f} {:6.1f} {:6.1f} {:6.1f} {:6.1f} {:>6} {:>6} {:>6}{}\n",
               tables.shape.machine, bet, 100 * survey.totalReturn(), 100 * survey.margin(), 100 * survey.lineReturn(),
               100 * survey.freeSpinReturn(), 100 * survey.miniGameReturn(), 100 * survey.hitRate(),
               onceIn(survey.freeSpinRate()), onceIn(survey.miniGameRate()), onceIn(survey.bigWinRate()),
               survey.meetsGoals() ? "" : "  OFF TARGET");
    return survey;
}

std::string shiftedReturns(const rules::MachineTables& tables, const rules::Tuning& tuning,
                           const odds::Survey& survey) {
    // The credits line against which the states below are set.
    const int64_t rich = rules::richLine(tuning, 0);
    // The order must match the column heads in report: poor, rich, long play, low luck, top luck.
    // The last three sit exactly on the line, not past it, so that they differ from each other
    // only in play time and luck. The play time list must not be empty, as its first entry is
    // used.
    const std::array<rules::PlayerState, 5> states{{
        {.credits = 0},
        {.credits = rich + 1},
        {.credits = rich, .playTimeBonus = tuning.playTime.front().winBonus},
        {.credits = rich, .luckLevel = 0, .luckSpins = 1},
        {.credits = rich, .luckLevel = rules::kLuckLevels - 1, .luckSpins = 1},
    }};
    std::string columns;
    for (const rules::PlayerState& state : states) {
        // Plays no more spins; the tallies of the survey are weighed again for each state.
        columns += fmt::format(" {:9.1f}", 100 * survey.returnAt(rules::chancesFor(tables, tuning, state)));
    }
    return columns;
}

std::string newPlayerColumns(const rules::MachineTables& tables, const rules::Tuning& tuning) {
    const odds::NewPlayerResults results = odds::followNewPlayers(tables, tuning, kNewPlayers);
    return fmt::format(" {:11} {:11} {:11.1f}", results.slowestFirstLevel, results.medianToLevelTen,
                       100 * results.shareAtLevelTen);
}

// False when a machine cannot be played or misses its goals.
bool report(const Options& options) {
    gameData& data = *gameData::getInstance();
    data.loadupLevelExp("xml/levelExp.xml");
    data.loadWeightPeilv("xml/weightaddpeilv.xml");
    // Copies nothing useful unless the weights have been loaded, so it has to follow the two loads
    // above.
    const rules::Tuning tuning = rules::Tuning::fromValues(data.weightaddpeilv);

    bool onTarget = true;
    // Gathers the rows of the second table while the first one is being printed.
    std::string shifted;
    printHeading();
    for (int machine = 1; machine <= kMachineCount; ++machine) {
        if (options.machine != 0 && machine != options.machine) continue;
        const std::optional<rules::MachineTables> tables = loadMachineTables(machine);
        // Ends the whole report at once, without the second table.
        if (!tables) return false;

        // Symbols are drawn from one generator and mini-games from the other, so both need the
        // seed. Seeding anew for each machine makes its figures the same whether it runs alone or
        // after others, unless the seed is 0.
        ZYL_Helper::rndSeed(options.seed);
        engine::seedRandom(options.seed);
        const std::vector<int>& topBets = data.getLevelGold(kTopExpLevel);
        // The index and topBets.back() must name the same bet, since the index sets the chances
        // and the bet sets the pay.
        const int topIndex = static_cast<int>(topBets.size()) - 1;
        const odds::Survey lowest = printSurvey(*tables, 0, data.getLevelGold(0).front(), options.spins);
        const odds::Survey top = printSurvey(*tables, topIndex, topBets.back(), options.spins);
        // Both surveys have been played and printed by now, so a miss does not keep later machines
        // from being shown.
        onTarget = onTarget && lowest.meetsGoals() && top.meetsGoals();
        shifted += fmt::format("{:7}{}{}\n", machine, shiftedReturns(*tables, tuning, lowest),
                               newPlayerColumns(*tables, tuning));
    }

    fmt::print("\n{:8}{:^50}{:^36}\n", "", "return % when the odds shift", "new players: paid spins to");
    // The first five heads follow the states in shiftedReturns and the last three follow
    // newPlayerColumns; change them together.
    fmt::print("machine {:>9} {:>9} {:>9} {:>9} {:>9} {:>11} {:>11} {:>11}\n{}", "poor", "rich", "long play",
               "low luck", "top luck", "1, slowest", "10, median", fmt::format("% in {}", odds::kSpinsToReachLevelTen),
               shifted);
    return onTarget;
}

}  // namespace

// The try covers the whole body, so an exception from loading or playing ends in a message and a
// failure status.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays the machines by the game's own rules and prints their odds.");
    app.add_option("--machine", options.machine, "Only this machine")->check(CLI::Range(1, kMachineCount));
    app.add_option("--spins", options.spins, "Paid spins at each bet")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seed", options.seed, "0 takes the clock")->capture_default_str();
    // Returns from main on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Must come before report, which names its XML files relative to the resource folder.
    engine::files::setFolders(ROAMWELL_RESOURCE_DIR, ".");
    const bool onTarget = report(options);
    engine::destroyServices();
    // A machine off target fails the run, so a calling script can check the odds by the exit
    // status alone.
    return onTarget ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "roamwell-odds: " << error.what() << '\n';
    return EXIT_FAILURE;
}
