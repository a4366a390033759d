#pragma once

#include <array>
#include <optional>
#include <string>

#include "online/BaseDefine.h"

// What the store sells, and how a sale is reported to analytics.

struct PriceStep {
    const char* price;  // US dollars.
    int credits;
    int gems;
    int luckSpins;  // How long the luck boost lasts. Its level is the step's index.
};

inline constexpr std::array<PriceStep, kPackCount> kPriceLadder{{
    {"0.99", 2'250'000, 12, 100},
    {"4.99", 15'000'000, 65, 30},
    {"9.99", 37'500'000, 150, 10},
    {"29.99", 135'000'000, 525, 2},
    {"49.99", 262'500'000, 1000, 2},
    {"99.99", 900'000'000, 2500, 2},
}};

// Steps count from 0. Empty for one that is not on the ladder.
std::string priceOfStep(int step);
std::optional<int> stepOfPrice(const std::string& price);

// Both name the screen that opened the shop.
void reportCreditPack(int amount, const std::string& price);
void reportGemPack(int amount, const std::string& price);
