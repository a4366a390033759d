/*
 * Forwards analytics calls to the SDK set with setSdk and drops them while there is none. The free
 * functions at the end go through the same object, so they need no check of their own.
 */
#include "online/talkData.h"

#include "engine/core/Service.h"
#include "online/analyticsSdk.h"
#include "shell/counters.h"

talkData* talkData::getInstance() {
    return &engine::service<talkData>();
}

void talkData::startAccount(int level, int type) {
    if (!m_sdk) return;
    // The device id serves as the account.
    m_sdk->setAccount(m_sdk->deviceId());
    m_sdk->setLevel(level);
    // Another type is left out, but the account and level have been sent by then.
    if (type == 0 || type == 1) m_sdk->setAccountType(type);
}

void talkData::onLevelBegin(std::string_view name) {
    if (m_sdk) m_sdk->missionBegin(name);
}

void talkData::onLevelCompleted(std::string_view name) {
    if (m_sdk) m_sdk->missionCompleted(name);
}

void talkData::onLevelFailed(std::string_view name, std::string_view reason) {
    if (m_sdk) m_sdk->missionFailed(name, reason);
}

void talkData::onBuyRequest(std::string_view orderId, std::string_view iapId, double amount,
                            std::string_view currencyType, double virtualAmount, std::string_view paymentType) {
    if (m_sdk) m_sdk->chargeRequest(orderId, iapId, amount, currencyType, virtualAmount, paymentType);
}

void talkData::onBuySuccessed(std::string_view orderId) {
    if (m_sdk) m_sdk->chargeSuccess(orderId);
}

void talkData::onReward(int amount, std::string_view reason) {
    if (m_sdk) m_sdk->reward(amount, reason);
}

void talkData::onPurchase(std::string_view item, int count, int price) {
    if (m_sdk) m_sdk->itemPurchase(item, count, price);
}

void talkData::onUsed(std::string_view item, int count) {
    if (m_sdk) m_sdk->itemUse(item, count);
}

void talkData::onEventParam(std::string_view name) {
    if (m_sdk) m_sdk->event(name, {});
}

void talkData::onEventParamCount(std::string_view name, std::string_view value) {
    if (m_sdk) m_sdk->event(name, {{"数量", std::string(value)}});
}

void reportGain(std::string_view item, int64_t count) {
    // The count is 64 bits wide and onPurchase takes an int, hence the clamp. The price of 0 marks
    // the item as free.
    talkData::getInstance()->onPurchase(item, clampToInt(count), 0);
}

// A gain of 500 makes three entries of 500, so adding up all items would count the credits three
// times.
void reportCreditsGained(std::string_view source, int64_t amount) {
    reportGain(source, amount);
    reportGain("金币", amount);
    reportGain("总产出金币", amount);
}
