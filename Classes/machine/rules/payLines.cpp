/*
 * Finds what a pay line is worth matching: runType tests one length from the left, and longestRun
 * tries the lengths from all reels downwards and keeps the first that matches.
 */
#include "machine/rules/payLines.h"

namespace rules {

std::optional<int> runType(const MachineTables& tables, const Grid& grid, int lineIndex, int length) {
    const PayLine& line = tables.linesFor(length)[lineIndex];
    const int wild = tables.shape.wild();
    int lineType = wild;
    for (int reel = 0; reel < length; ++reel) {
        const int type = grid[reel][line[reel] - 1];
        // Leading wilds leave the type open, so wild, wild, 4 becomes a run of 4.
        if (lineType == wild) {
            lineType = type;
        } else if (type != lineType && type != wild) {
            return std::nullopt;
        }
    }
    // Scatter, bonus and experience are numbered above the wild. A run of wilds alone stays at
    // wild and passes.
    if (lineType > wild) return std::nullopt;
    return lineType;
}

std::optional<LineRun> longestRun(const MachineTables& tables, const Grid& grid, int lineIndex) {
    for (int length = tables.shape.reels; length >= kShortestRun; --length) {
        if (const auto type = runType(tables, grid, lineIndex, length)) return LineRun{length, *type};
    }
    return std::nullopt;
}

}  // namespace rules
