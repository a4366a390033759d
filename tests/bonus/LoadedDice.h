#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "ZYLILE/core/ZYL_Helper.h"

// Makes the framework's next roll from 1 to 100 this one.
inline void loadNextPercent(int roll) {
    int seed = 1;
    for (ZYL_Helper::rndSeed(seed); ZYL_Helper::rndInt(1, 100) != roll;) ZYL_Helper::rndSeed(++seed);
    ZYL_Helper::rndSeed(seed);
}

// Dice for a rule, which give the listed numbers in turn. kLowest and kHighest stand for the ends of the range asked.
class LoadedDice {
public:
    static constexpr int kLowest = -1;
    static constexpr int kHighest = -2;

    static auto of(std::initializer_list<int> rolls) {
        s_rolls = rolls;
        return &roll;
    }

private:
    static int roll(int lowest, int highest) {
        if (s_rolls.empty()) {
            ADD_FAILURE() << "one roll too many";
            return lowest;
        }
        const int next = s_rolls.front();
        s_rolls.pop_front();
        EXPECT_LE(lowest, highest);
        if (next == kLowest) return lowest;
        return next == kHighest ? highest : next;
    }

    static inline std::deque<int> s_rolls;
};
