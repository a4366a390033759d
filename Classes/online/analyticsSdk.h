#pragma once

#include <map>
#include <string>
#include <string_view>

// What the game needs of an analytics SDK. The platform supplies one through talkData::setSdk.
// Every call comes from the render thread and must return at once.
class AnalyticsSdk {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsSdk() = default;

    virtual std::string deviceId() const = 0;

    virtual void setAccount(std::string_view name) = 0;
    virtual void setLevel(int level) = 0;
    virtual void setAccountType(int type) = 0;

    virtual void missionBegin(std::string_view name) = 0;
    virtual void missionCompleted(std::string_view name) = 0;
    virtual void missionFailed(std::string_view name, std::string_view reason) = 0;

    virtual void chargeRequest(std::string_view orderId, std::string_view iapId, double amount,
                               std::string_view currencyType, double virtualAmount, std::string_view paymentType) = 0;
    virtual void chargeSuccess(std::string_view orderId) = 0;
    virtual void reward(double amount, std::string_view reason) = 0;

    virtual void itemPurchase(std::string_view item, int count, double price) = 0;
    virtual void itemUse(std::string_view item, int count) = 0;

    virtual void event(std::string_view name, const Parameters& parameters) = 0;
};
