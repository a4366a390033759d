/*
 * Turns a collected-gift notice into credits. The listener that startPayingGifts asks for hears
 * the payload, giftReward works out its worth, and the sum is reported and then granted.
 */
#include "map/giftRewards.h"

#include "ZYLILE/core/ZYL_App.h"
#include "engine/core/Service.h"
#include "online/notifications.h"
#include "online/talkData.h"
#include "shell/Tools.h"
#include "shell/counters.h"

namespace {

constexpr int64_t kCreditsPerGift = 200'000;

class GiftCashier : public engine::Object {
public:
    GiftCashier() { ZYL_App::getInstance()->addNotifyListener(notify::kFriendData, this, &GiftCashier::pay); }

private:
    void pay(const std::string& payload) {
        const std::optional<int64_t> reward = giftReward(payload);
        if (!reward) return;
        reportCreditsGained("FACEBOOK好友送金币", *reward);
        grantCredits(*reward);
    }
};

}  // namespace

std::optional<int64_t> giftReward(const std::string& payload) {
    if (!payload.starts_with(notify::friendData::kCollected)) return std::nullopt;
    // The count is the payload's last character: one that ends in 3 pays 3 * 200,000 = 600,000
    // credits.
    const std::string count = payload.size() > 1 ? payload.substr(payload.size() - 1) : "";
    return Tools::str_to_int(count) * kCreditsPerGift;
}

void startPayingGifts() {
    engine::service<GiftCashier>();
}
