#pragma once

// How the reels turn. The odds tool needs it too: it decides how many symbols a spin draws.
namespace rules {

constexpr float kReelSpeed = 2500.0f;  // Design units a second.
constexpr float kSuspenseSpeed = 3500.0f;
constexpr float kStopSeconds = 0.5f;  // From the start to the first stop, and from each stop to the next.
constexpr float kSuspenseStopSeconds = 1.0f;
constexpr float kScrollSpacing = 160.0f;  // A symbol enters this far above the reel's top one.

}  // namespace rules
