#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "online/analyticsSdk.h"

class Harness;

// How often each thing happened.
using Tally = std::map<std::string, int64_t>;

// Keeps books from what the game reports to analytics, and holds the player's credits and gems to them.
class Ledger : public AnalyticsSdk {
public:
    Ledger(const Harness& game, Tally& tally) : m_game(game), m_tally(tally) {}

    // Takes the player's balances as they are.
    void open();
    void forgetUnfinished() { m_spinsOwed = m_miniGamesOwed = 0; }
    // After every frame. Throws std::runtime_error when a balance is negative or has moved without a reason, and when
    // the machine has gone while it owed the result of a spin or a mini-game.
    void audit();

    std::string deviceId() const override { return "soak"; }
    void setAccount(std::string_view /*name*/) override {}
    void setLevel(int /*level*/) override {}
    void setAccountType(int /*type*/) override {}
    void missionBegin(std::string_view /*name*/) override { ++m_spinsOwed; }
    void missionCompleted(std::string_view /*name*/) override { --m_spinsOwed; }
    void missionFailed(std::string_view /*name*/, std::string_view /*reason*/) override { --m_spinsOwed; }
    void chargeRequest(std::string_view orderId, std::string_view iapId, double amount, std::string_view currencyType,
                       double virtualAmount, std::string_view paymentType) override;
    void chargeSuccess(std::string_view orderId) override;
    void reward(double /*amount*/, std::string_view /*reason*/) override {}
    void itemPurchase(std::string_view item, int amount, double price) override;
    void itemUse(std::string_view item, int amount) override;
    void event(std::string_view name, const Parameters& parameters) override;

private:
    void book(std::string_view item, int amount, int sign);
    void count(std::string_view report);
    void auditCredits();
    void auditGems();
    void auditResults() const;

    const Harness& m_game;
    Tally& m_tally;
    int64_t m_credits = 0;
    int64_t m_gems = 0;
    int m_openWorldsCost = 0;
    int m_spinsOwed = 0;
    int m_miniGamesOwed = 0;
    bool m_reportFellShort = false;  // Of what was really paid or taken.
};
