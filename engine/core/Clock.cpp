/*
 * Answers with the system's time or with a driven count of microseconds, as one atomic flag
 * decides.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> driven{false};
std::atomic<int64_t> drivenMicros{0};  // A frame is not a whole number of milliseconds.

}  // namespace

int64_t wallClockMillis() {
    if (driven) return drivenMicros / 1000;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void driveWallClock(std::optional<int64_t> millis) {
    // The time is set before the flag, so a thread that sees driving begin also sees its starting
    // time.
    drivenMicros = millis.value_or(0) * 1000;
    driven = millis.has_value();
}

void advanceWallClock(double seconds) {
    // A step of 1/60 s adds 16667 microseconds.
    drivenMicros += std::llround(seconds * 1e6);
}

bool isWallClockDriven() {
    return driven;
}

}  // namespace engine
