#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Amounts and countdowns as the map, the machine and the bonus screens show them.

// 1234567 gives "1,234,567".
std::string amountText(int64_t amount);

// For the few takers of an amount that hold only an int.
int clampToInt(int64_t amount);

// How much of a pending amount a label takes in one frame: 1 below 100, then 20, 200, 2,000 and so on. Never more than
// is pending, and 0 when nothing is.
int64_t countUpStep(int64_t pending);
// Takes this frame's step off the player's pending credits and returns it.
int64_t takePendingCreditsStep();
// Adds to the saved credits, and to nothing on show.
void saveCredits(int64_t amount);
// Saves the credits at once and leaves them for the label to count up.
void grantCredits(int64_t amount);
void grantGems(int amount);

// Seconds left of a countdown, from 0 to period, however long ago it started. A start ahead of now gives the whole
// period.
int secondsLeft(int64_t startMillis, int64_t nowMillis, int periodSeconds);

// A countdown read from the clock at every look, so that it is right after any stall or stay in the background. A start
// ahead of the clock (it was set back, or the start was taken while it was ahead) moves to now: the countdown then runs
// once from there instead of standing at its top.
struct Countdown {
    int64_t startMillis = 0;
    int periodSeconds = 0;

    int secondsLeft();
};

// Every countdown ticks this often, and again as the game comes back from the background.
inline constexpr float kCountdownTickSeconds = 1;

inline constexpr int kFreeBonusSeconds = 3600;
inline constexpr int kRatingSeconds = 12 * 3600;
inline constexpr int kSpecialOfferSeconds = 900;

// The countdowns whose starts the player's state keeps, as milliseconds since the epoch in decimal text.
enum class SavedCountdown { FreeBonus, Rating, SpecialOffer };
// Seconds left, from the clock. A start of 0 or below means "not running", which gives 0. A start that moves to now is
// saved.
int runningSecondsLeft(SavedCountdown countdown);
// The same, but a countdown that is not running starts now.
int resumeCountdown(SavedCountdown countdown);

// Starts the special offer when there was none yet and the credits are below the tier's limit. Gives the seconds left
// of the running offer, or nothing when there is none or it has run out.
std::optional<int> checkSpecialOffer(int64_t shownCredits);
// After it was bought: a new one may start.
void endSpecialOffer();
