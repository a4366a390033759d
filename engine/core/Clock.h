#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Sums of frame times land a hair off the round figures they are compared with.
constexpr double kTimeToleranceSeconds = 1e-5;

// Milliseconds since the epoch: the system's time, unless the clock is driven. Any thread.
int64_t wallClockMillis();

// From now on the clock starts at this time and moves only through advanceWallClock, which every engine step calls.
// An empty time goes back to the system's.
void driveWallClock(std::optional<int64_t> millis);
void advanceWallClock(double seconds);
bool isWallClockDriven();

}  // namespace engine
