#pragma once

#include <cstdint>

namespace engine {

// The same seed gives the same numbers on every platform. Render thread only; works without an engine.
// It also seeds lrand48, which would otherwise repeat itself from launch to launch.
void seedRandom(uint32_t seed);
int randomInt(int low, int high);          // Both ends included.
float randomFloat();                       // In [0, 1).
float randomFloat(float low, float high);  // In [low, high).

}  // namespace engine
