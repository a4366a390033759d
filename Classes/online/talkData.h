#pragma once

#include <cstdint>
#include <string_view>

class AnalyticsSdk;

// The game's one door to analytics. Without an SDK every call does nothing. Render thread only.
class talkData {
public:
    static talkData* getInstance();

    // The SDK must live until it is replaced; null unplugs it.
    void setSdk(AnalyticsSdk* sdk) { m_sdk = sdk; }

    // Only the account types 0 and 1 are reported.
    void startAccount(int level, int type);

    // One spin is one mission.
    void onLevelBegin(std::string_view name);
    void onLevelCompleted(std::string_view name);
    void onLevelFailed(std::string_view name, std::string_view reason);

    // Purchases with real money.
    void onBuyRequest(std::string_view orderId, std::string_view iapId, double amount, std::string_view currencyType,
                      double virtualAmount, std::string_view paymentType);
    void onBuySuccessed(std::string_view orderId);

    // Credits and gems gained and spent.
    void onReward(int amount, std::string_view reason);
    void onPurchase(std::string_view item, int count, int price);
    void onUsed(std::string_view item, int count);

    void onEventParam(std::string_view name);
    void onEventParamCount(std::string_view name, std::string_view value);

private:
    AnalyticsSdk* m_sdk = nullptr;
};

// Something that the player got for no credits.
void reportGain(std::string_view item, int64_t count);
// Under their source, and then under the two totals of credits.
void reportCreditsGained(std::string_view source, int64_t amount);
