/*
 * Draws random numbers from one shared 32-bit state, or derives them from a seed alone in the
 * rndDefine functions. Since draws share that state, the number of draws in a call matters as much
 * as its result: changing it alters what later callers get.
 */
#include "ZYLILE/core/ZYL_Helper.h"

#include <cmath>

namespace {

constexpr float kFractionScale = 1.5259022e-05f;  // 1 / 65535, so that the upper end can be drawn.

float scaleIntoRange(uint32_t bits, float a, float b) {
    // Uses the upper 16 bits, as the low bits of such a generator repeat after short periods. An
    // upper half of 32768 between 0 and 10 gives about 5.
    return static_cast<float>(bits >> 16) * kFractionScale * (b - a) + a;
}

uint32_t mixSeed(int seed) {
    return static_cast<uint32_t>(seed) * 1103515245u + 24691u;
}

bool isPrime(uint64_t candidate) {
    // The product is taken in 64 bits; in 32 bits, 65536 squared would wrap to 0.
    for (uint64_t divisor = 2; divisor * divisor <= candidate; ++divisor) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

}  // namespace

int ZYL_Helper::rndSeed(int seed) {
    if (seed == 0) seed = static_cast<int>(time_now());
    s_rndState = static_cast<uint32_t>(seed);
    return seed;
}

float ZYL_Helper::rndFloat(float a, float b) {
    return scaleIntoRange(rndStep(), a, b);
}

float ZYL_Helper::rndFloat_normal(float a, float b, float shape) {
    const float first = rndFloat(a, b);
    if (shape > 0) return (first + rndFloat(a, b)) / 2;
    if (shape < 0) {
        // Cuts the bell at its middle and swaps the halves, which puts its peak at the ends.
        const double mean = std::sqrt(static_cast<double>(first * rndFloat(a, b)));
        // Between 0 and 10, draws of 4 and 4 have mean 4 and offset -1, giving 9; draws of 9 and 4
        // have mean 6 and offset 1, giving 1.
        const auto offset = static_cast<float>(mean - static_cast<double>((a + b) / 2));
        return offset + (offset < 0 ? b : a);
    }
    return first;
}

bool ZYL_Helper::rndRate(unsigned int n, unsigned int d) {
    // Drawn before d is tested, so the shared sequence moves by one step even when d is 0.
    const unsigned int roll = rndInt();
    return d != 0 && roll % d < n;
}

int ZYL_Helper::rndDefineInt(int a, int b, int seed) {
    return foldIntoRange(mixSeed(seed), a, b);
}

float ZYL_Helper::rndDefineFloat(float a, float b, int seed) {
    return scaleIntoRange(mixSeed(seed), a, b);
}

int ZYL_Helper::prime_maxInRange(unsigned int n) {
    if (n < 2) return 1;
    for (unsigned int candidate = n - 1; candidate > 2; --candidate) {
        if (isPrime(candidate)) return static_cast<int>(candidate);
    }
    return 2;
}
