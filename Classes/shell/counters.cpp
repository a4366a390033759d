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
    player->setGems(clampToInt(int64_t{player->getGems()} + amount));
}

int secondsLeft(int64_t startMillis, int64_t nowMillis, int periodSeconds) {
    if (startMillis >= nowMillis) return periodSeconds;
    // Unsigned, since the distance between two 64-bit stamps may not fit a signed number.
    const uint64_t elapsed = (static_cast<uint64_t>(nowMillis) - static_cast<uint64_t>(startMillis)) / 1000;
    return elapsed < static_cast<uint64_t>(periodSeconds) ? periodSeconds - static_cast<int>(elapsed) : 0;
}

Countdown resumeCountdown(const std::string& savedStart, int periodSeconds) {
    const int64_t now = stageTools::getSystemTime();
    const int64_t start = Tools::str_to_longlong(savedStart);
    if (start <= 0) return {Tools::longlong_to_str(now), periodSeconds};
    return {savedStart, secondsLeft(start, now, periodSeconds)};
}

std::optional<int> checkSpecialOffer(int64_t shownCredits) {
    levelData* player = levelData::getInstace();
    const std::string savedStart = player->getSpecialSaleTime();
    const Countdown offer = resumeCountdown(savedStart, kSpecialOfferSeconds);
    if (offer.start != savedStart) {
        const specialSaleInfo tier = gameData::getInstance()->getSpecialSale(player->getPayMaxValue());
        if (tier.credits == 0 || shownCredits >= tier.creditLimit) return std::nullopt;
        player->setSpecialSaleTime(offer.start);
    }
    if (offer.secondsLeft == 0) return std::nullopt;
    return offer.secondsLeft;
}

void endSpecialOffer() {
    levelData::getInstace()->setSpecialSaleTime("-1");
}
