#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "online/analyticsSdk.h"
#include "platform/TaskThread.h"

// An analytics SDK that reports to nobody: each call becomes one JSON line, written by a thread of its own.
// A full file is renamed to <file>.1, replacing the one before, so the two never hold more than twice `maxBytes`.
class AnalyticsFile : public AnalyticsSdk {
public:
    static constexpr size_t kDefaultMaxBytes = 1 << 20;

    AnalyticsFile(std::filesystem::path file, std::string deviceId, size_t maxBytes = kDefaultMaxBytes);

    std::string deviceId() const override { return m_deviceId; }

    void setAccount(std::string_view name) override;
    void setLevel(int level) override;
    void setAccountType(int type) override;
    void missionBegin(std::string_view name) override;
    void missionCompleted(std::string_view name) override;
    void missionFailed(std::string_view name, std::string_view reason) override;
    void chargeRequest(std::string_view orderId, std::string_view iapId, double amount, std::string_view currencyType,
                       double virtualAmount, std::string_view paymentType) override;
    void chargeSuccess(std::string_view orderId) override;
    void reward(double amount, std::string_view reason) override;
    void itemPurchase(std::string_view item, int count, double price) override;
    void itemUse(std::string_view item, int count) override;
    void event(std::string_view name, const Parameters& parameters) override;

private:
    struct Field;

    void record(std::string_view call, std::initializer_list<Field> fields);
    void append(const std::string& line);

    const std::filesystem::path m_path;
    const std::string m_deviceId;
    const size_t m_maxBytes;

    // The writer's own.
    std::ofstream m_file;
    size_t m_bytes = 0;
    bool m_failureLogged = false;

    TaskThread m_writer;  // Last, so that it finishes first.
};
