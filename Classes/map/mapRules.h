#pragma once

// The map's arithmetic. Worlds count from 1, and level dots from 0: each stands for that experience level.

inline constexpr int kLevelsPerWorld = 10;

// The experience level that opens a world, and also its price in gems before then.
constexpr int worldCost(int world) {
    return (world - 1) * kLevelsPerWorld;
}

// A world's first dot lies hidden under its picture.
constexpr bool isFirstDotOfWorld(int dot) {
    return dot % kLevelsPerWorld == 0;
}
