/*
 * Finds steps on the price ladder and reports sold packs to analytics, by opening screen and in
 * total.
 */
#include "online/priceLadder.h"

#include "online/talkData.h"
#include "shell/levelData.h"

namespace {

// Analytics item names by levelData::buyFrom.
using NamesByOpener = std::array<const char*, 4>;
constexpr NamesByOpener kCreditItems = {"正常购买金币", "游戏内购买金币", "SLOTS游戏购买金币", "卡牌游戏购买金币"};
constexpr NamesByOpener kGemItems = {"正常购买钻石", "游戏内金币不足购买钻石", "SLOTS游戏购买钻石", "卡牌游戏购买钻石"};

void reportGainByOpener(const NamesByOpener& items, const std::string& price, int count) {
    // An opener outside 0 to 3 skips this entry only. A negative one becomes a huge size_t and
    // fails the same test.
    const auto opener = static_cast<size_t>(levelData::getInstace()->buyFrom);
    if (opener < items.size()) reportGain(items[opener] + price, count);
}

}  // namespace

std::string priceOfStep(int step) {
    return step >= 0 && step < kPackCount ? kPriceLadder[step].price : "";
}

std::optional<int> stepOfPrice(const std::string& price) {
    for (int step = 0; step < kPackCount; ++step) {
        // Compares the text, not the number: "4.99" gives 1, "4.990" nothing.
        if (price == kPriceLadder[step].price) return step;
    }
    return std::nullopt;
}

void reportCreditPack(int amount, const std::string& price) {
    reportGainByOpener(kCreditItems, price, amount);
    // With a known opener, one credit pack makes four entries.
    reportCreditsGained("购买金币" + price, amount);
}

void reportGemPack(int amount, const std::string& price) {
    reportGainByOpener(kGemItems, price, amount);
    reportGain("钻石", amount);
}
