#include "machine/rules/symbolDraw.h"

#include <fmt/format.h>

namespace rules {
namespace {

constexpr int kLastClass = kSymbolClasses - 1;

}  // namespace

int pickClass(const DrawTable& table, int roll) {
    int sum = 0;
    int passed = 0;
    for (int symbolClass = 0; symbolClass < kLastClass; ++symbolClass) {
        sum += table.weights[symbolClass];
        passed += roll >= sum ? 1 : 0;
    }
    const int fromBelow = passed == kLastClass ? 0 : passed;
    return roll > 100 - table.weights[kLastClass] ? kLastClass : fromBelow;
}

Symbol drawSymbol(const MachineShape& shape, const SpinOutcome& outcome, int reel, WildStack& stack, Dice dice) {
    const int roll = dice(1, 100);
    const bool plainOnly = !outcome.winSpin && reel < kShortestRun;
    const TypeRange range = outcome.spinTable.ranges[plainOnly ? 0 : pickClass(outcome.spinTable, roll)];
    const int type = dice(range.lowest, range.highest);

    if (stack.stackActive) {
        if (++stack.stackPiece <= shape.wildPieces) return {shape.wild(), stack.stackPiece};
        stack = {};
    }
    if (type != shape.wild()) return {type, kNotWild};
    stack.stackActive = shape.wildPieces > 0;
    return {type, 0};
}

int guardedType(const MachineShape& shape, const Grid& grid, int type) {
    const auto& first = grid[0];
    const auto onFirstReel = [&first](int other) {
        return other == first[0] || other == first[1] || other == first[2];
    };
    if (!onFirstReel(type)) return type;
    for (int other = 1; other <= shape.plainTypes; ++other) {
        if (!onFirstReel(other)) return other;
    }
    return type;
}

std::string symbolFrame(const MachineShape& shape, Symbol symbol) {
    if (symbol.type == shape.experience()) return fmt::format("reelexp_{}.png", shape.rows);
    if (symbol.wildPiece > 0) return fmt::format("reel{}_{}_{}.png", shape.machine, symbol.type, symbol.wildPiece);
    return fmt::format("reel{}_{}.png", shape.machine, symbol.type);
}

}  // namespace rules
