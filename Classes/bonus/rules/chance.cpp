/*
 * Weighted and plain random picks of an index.
 */
#include "bonus/rules/chance.h"

#include <cstdint>
#include <cstdlib>

namespace bonus {

size_t pickWeighted(std::span<const int> weights, int roll) {
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // Weights 50, 30, 20: roll 50 gives 0, 51 gives 1.
        if (sum >= roll) return i;
    }
    return weights.size();
}

int randomIndex(int count) {
    return static_cast<int>(lrand48() % count);
}

}  // namespace bonus
