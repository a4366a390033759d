/*
 * Keeps the rules for credits, gems and saved countdowns in one place, on top of the player's
 * state in levelData. Granted credits are saved at once and also put into a pending amount, which
 * labels take off step by step. Countdowns store only their start; the seconds left are worked out
 * from the clock at each look.
 */
#include "shell/counters.h"

#include <algorithm>
#include <limits>

#include "shell/Tools.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/stageTools.h"

std::string amountText(int64_t amount) {
    return Tools::perNum(Tools::longlong_to_str(amount));
}

int clampToInt(int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(amount, Limits::min(), Limits::max()));
}

// From 100 up the step is 20, times ten for each digit from the thousands on: 999 gives 20, 1,000
// gives 200 and 45,000 gives 2,000.
int64_t countUpStep(int64_t pending) {
    if (pending <= 0) return 0;
    if (pending < 100) return 1;
    int64_t step = 20;
    for (int64_t rest = pending / 1000; rest > 0; rest /= 10) step *= 10;
    return step;
}

int64_t takePendingCreditsStep() {
    levelData* player = levelData::getInstace();
    const int64_t step = countUpStep(player->getGoldCountSpe());
    // The setter takes a change, not a total: minus the step here, plus the whole grant in
    // grantCredits().
    player->setGoldCountSpe(-step);
    return step;
}

void saveCredits(int64_t amount) {
    levelData* player = levelData::getInstace();
    player->setGold(player->getGold() + amount);
}

void grantCredits(int64_t amount) {
    saveCredits(amount);
    levelData::getInstace()->setGoldCountSpe(amount);
}

void grantGems(int amount) {
    levelData* player = levelData::getInstace();
    // Added in 64 bits, so the sum cannot overflow before it is clamped.
    player->setGems(clampToInt(int64_t{player->getGems()} + amount));
}

int secondsLeft(int64_t startMillis, int64_t nowMillis, int periodSeconds) {
    if (startMillis >= nowMillis) return periodSeconds;
    // Unsigned, since the distance between two 64-bit stamps may not fit a signed number.
    const uint64_t elapsed = (static_cast<uint64_t>(nowMillis) - static_cast<uint64_t>(startMillis)) / 1000;
    // Compared before narrowing, so the cast to int always fits. With a period of 3600, 90,500 ms
    // count as 90 s and leave 3510.
    return elapsed < static_cast<uint64_t>(periodSeconds) ? periodSeconds - static_cast<int>(elapsed) : 0;
}

int Countdown::secondsLeft() {
    const int64_t now = stageTools::getSystemTime();
    startMillis = std::min(startMillis, now);
    return ::secondsLeft(startMillis, now, periodSeconds);
}

namespace {

// Getter and setter as member pointers, so that one routine serves all three countdowns.
struct SavedStart {
    std::string (levelData::*read)() const;
    void (levelData::*write)(const std::string&);
    int periodSeconds;
};

SavedStart savedStart(SavedCountdown countdown) {
    switch (countdown) {
        case SavedCountdown::FreeBonus: return {&levelData::getLastTime, &levelData::setLastTime, kFreeBonusSeconds};
        case SavedCountdown::Rating: return {&levelData::getEvaluateTime, &levelData::setEvaluateTime, kRatingSeconds};
        case SavedCountdown::SpecialOffer: break;
    }
    return {&levelData::getSpecialSaleTime, &levelData::setSpecialSaleTime, kSpecialOfferSeconds};
}

int64_t savedStartMillis(SavedCountdown countdown) {
    return Tools::str_to_longlong((levelData::getInstace()->*savedStart(countdown).read)());
}

int readCountdown(SavedCountdown countdown, bool startIfIdle) {
    const SavedStart saved = savedStart(countdown);
    const int64_t start = savedStartMillis(countdown);
    // Text without a number reads as 0 and so counts as not running, like the "-1" of
    // endSpecialOffer().
    if (start <= 0 && !startIfIdle) return 0;
    Countdown running{start > 0 ? start : stageTools::getSystemTime(), saved.periodSeconds};
    const int left = running.secondsLeft();
    // Writes only when the start is new or was moved back to now; an ordinary look saves nothing.
    if (running.startMillis != start) {
        (levelData::getInstace()->*saved.write)(Tools::longlong_to_str(running.startMillis));
    }
    return left;
}

}  // namespace

int runningSecondsLeft(SavedCountdown countdown) {
    return readCountdown(countdown, false);
}

int resumeCountdown(SavedCountdown countdown) {
    return readCountdown(countdown, true);
}

std::optional<int> checkSpecialOffer(int64_t shownCredits) {
    // The tier is checked only while no offer has a start. One that has run out keeps its positive
    // start, so it gives nothing and blocks a new offer until endSpecialOffer() is called.
    if (savedStartMillis(SavedCountdown::SpecialOffer) <= 0) {
        const specialSaleInfo tier = gameData::getInstance()->getSpecialSale(levelData::getInstace()->getPayMaxValue());
        if (tier.credits == 0 || shownCredits >= tier.creditLimit) return std::nullopt;
    }
    const int left = resumeCountdown(SavedCountdown::SpecialOffer);
    if (left == 0) return std::nullopt;
    return left;
}

void endSpecialOffer() {
    levelData::getInstace()->setSpecialSaleTime("-1");
}
