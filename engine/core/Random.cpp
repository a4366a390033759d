#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the mapping is done here.
std::mt19937 generator;

}  // namespace

void seedRandom(uint32_t seed) {
    generator.seed(seed);
    srand48(seed);
}

int randomInt(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(generator() * count >> 32));
}

float randomFloat() {
    return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

float randomFloat(float low, float high) {
    // Rounding could otherwise land on the excluded end.
    return std::min(low + randomFloat() * (high - low), std::nextafter(high, low));
}

}  // namespace engine
