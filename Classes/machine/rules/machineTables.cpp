/*
 * Checks a machine's tables and returns the first fault as text, or nothing when they pass.
 * findFault starts with the shape, because the other checks loop and index by its reels, rows and
 * types. Lines, draw tables, pays, names and win chances follow, and the tables themselves are
 * only read.
 */
#include "machine/rules/machineTables.h"

#include <fmt/format.h>

#include <utility>

namespace rules {
namespace {

using Fault = std::optional<std::string>;

constexpr int kFewestRows = 3;
constexpr int kMostPlainTypes = 100;

// A row is 1 to shape.rows or the negative of that, never 0. Reels inside the run need a positive
// row, because runType reads the grid at row - 1. With 3 rows, 5 reels and a run of 3, {2, 2, 2,
// -1, -1} fits, but {2, 2, -2, 1, 1} does not.
bool fits(const PayLine& line, int run, const MachineShape& shape) {
    for (int reel = 0; reel < shape.reels; ++reel) {
        const int row = line[reel];
        if (row < -shape.rows || row > shape.rows || row == 0 || (reel < run && row < 0)) return false;
    }
    return true;
}

Fault linesFault(const MachineTables& tables) {
    const MachineShape& shape = tables.shape;
    // The group for runs across all reels sets how many lines are played.
    const size_t played = tables.linesFor(shape.reels).size();
    if (played == 0) return "no pay lines";
    // The screen tells the player how many lines are played.
    if (std::cmp_not_equal(played, shape.lineCount)) {
        return fmt::format("{} lines to play but {} in the table", shape.lineCount, played);
    }
    for (int run = kShortestRun; run <= shape.reels; ++run) {
        const std::vector<PayLine>& lines = tables.linesFor(run);
        // longestRun uses the same line index in each group, so a shorter run's group may hold
        // more lines than are played but not fewer. Lines beyond that number are not checked.
        if (lines.size() < played) return fmt::format("too few lines for runs of {}", run);
        for (size_t index = 0; index < played; ++index) {
            if (!fits(lines[index], run, shape)) return fmt::format("bad row in line {} of group {}", index + 1, run);
        }
    }
    return std::nullopt;
}

Fault drawFault(const MachineTables& tables) {
    for (const DrawTable& table : tables.drawTables) {
        for (const int weight : table.weights) {
            if (weight < 0 || weight > 100) return fmt::format("a class weight of {}", weight);
        }
        for (const auto [lowest, highest] : table.ranges) {
            // With 8 plain types the valid types are 1 to 12. Both ends may be equal for a class
            // of one type, and a class of weight 0 needs a valid range too.
            if (lowest < 1 || highest < lowest || highest > tables.shape.experience()) {
                return fmt::format("a class of types {} to {}", lowest, highest);
            }
        }
    }
    return std::nullopt;
}

// A table that failed to load leaves every pay at 0, and a negative one would take credits for a win.
Fault paysFault(const MachineTables& tables) {
    const MachineShape& shape = tables.shape;
    // A single pay of 0 is allowed, so this is gathered over all runs and types before judging.
    bool somethingPays = false;
    for (int run = kShortestRun; run <= shape.reels; ++run) {
        const std::vector<int>& pays = tables.pays[run - kShortestRun];
        // Tested before the loop below indexes the list. It ends at the wild, as the types above
        // it never pay on a line.
        if (std::ssize(pays) < shape.wild()) return fmt::format("no pays for runs of {}", run);
        for (int type = 1; type <= shape.wild(); ++type) {
            const int pay = pays[type - 1];
            if (pay < 0) return fmt::format("a pay of {} for {} of symbol {}", pay, run, type);
            somethingPays = somethingPays || pay > 0;
        }
    }
    if (!somethingPays) return "no line pays anything";
    return std::nullopt;
}

Fault namesFault(const MachineTables& tables) {
    for (int type = 1; type <= tables.shape.wild(); ++type) {
        // The size is tested first, so a short list is reported instead of being read past its
        // end.
        if (type > std::ssize(tables.names) || tables.names[type - 1].empty()) {
            return fmt::format("no name for symbol {}", type);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findShapeFault(const MachineShape& shape) {
    // Just two widths pass, with nothing between them. This also keeps run - kShortestRun inside
    // the arrays of lines and pays.
    if (shape.reels != kShortestRun && shape.reels != kMaxReels) return fmt::format("{} reels", shape.reels);
    if (shape.rows < kFewestRows || shape.rows > kMaxRows) return fmt::format("{} rows", shape.rows);
    // losingTable draws from types 1 to plainTypes, which would be an empty range without a plain
    // symbol.
    if (shape.plainTypes < 1) return "no plain symbols";
    if (shape.plainTypes > kMostPlainTypes) return fmt::format("{} plain symbols", shape.plainTypes);
    if (shape.wildPieces < 0 || shape.wildPieces > kMaxRows) return fmt::format("{} wild pieces", shape.wildPieces);
    return std::nullopt;
}

std::optional<std::string> findFault(const MachineTables& tables, int betCount) {
    if (Fault fault = findShapeFault(tables.shape)) return fault;
    if (Fault fault = linesFault(tables)) return fault;
    if (Fault fault = drawFault(tables)) return fault;
    if (Fault fault = paysFault(tables)) return fault;
    if (Fault fault = namesFault(tables)) return fault;
    // With 5 bets and 4 chances, bet index 4 is the first without one, and the size of the list is
    // that very index.
    if (std::ssize(tables.winChances) < betCount) {
        return fmt::format("no win chance for bet index {}", tables.winChances.size());
    }
    return std::nullopt;
}

}  // namespace rules
