#pragma once

#include <string>
#include <vector>

#include "online/DataComponent.h"

namespace engine {
class Node;
}

// Purchases: asks the store, credits its answer, and keeps a record of it until the backend has confirmed the order.
// Any number may be on their way, also across runs; each answer pays what its own order promised, and once.
class ResComponent : public DataComponent {
public:
    enum PackType { kCreditPack = 1, kGemPack = 2 };

    static ResComponent* getInstance();

    ResComponent();
    ~ResComponent() override;

    // ---- Buying. Packs count from 1 to 6.

    // False, and nothing is sent, when this channel's store has no such pack.
    bool buyCoin(int type, int pack, int channel);
    // The store's answer. It may come again for an order that was credited before, and is then refused.
    void APP_buyCoin(bool ok, const std::string& payload);
    static std::string getPayStr(int type, int pack);
    static int getBuyNum(int type, int pack);
    static int getFirstChargeReward(int /*amount*/) { return 0; }

    void startNetLoading();
    void removeNetLoading();

    // ---- Records, mirrored in "payment.txt". They are uploaded, never credited.

    void addPaymentRecord(const std::string& record);
    void savePayment();
    void loadPaymentRecord();
    void startUpdatePayment();
    void updatePaymentRecord();
    void sendErrorPayment(const std::string& record);
    // The store's verdict on a confirmed order.
    void paymentVertify(bool verified, const std::string& payload);

    // ---- A small wallet of its own, apart from the player's credits. A change that does not fit is refused.

    void init(unsigned money, unsigned beans, unsigned third, unsigned fourth);
    bool AddMoney(unsigned amount);
    bool AddBean(unsigned amount);
    bool ReduceMoney(unsigned amount);
    bool ReduceBean(unsigned amount);

private:
    std::vector<std::string>::const_iterator findRecord(const std::string& order) const;
    bool isWaiting(const std::string& order) const;
    bool wasCredited(const std::string& order) const;
    void refuseRepeat(const std::string& record, const std::string& order);
    void finishOrder(const std::string& record);
    void commitPurchase(const std::string& record);
    void keepUnfiled(const std::vector<std::string>& records);
    void recoverUnfiledRecords();

    void NET_buyCoin(bool ok, const std::string& reply);
    void NET_paymentVertify(bool ok, const std::string& reply);
    void NET_sendErrorPayment(bool /*ok*/, const std::string& /*reply*/) {}

    std::vector<std::string> m_records;  // Oldest first.
    engine::Ptr<engine::Node> m_waitingLayer;
    unsigned m_money = 0;
    unsigned m_beans = 0;
};
