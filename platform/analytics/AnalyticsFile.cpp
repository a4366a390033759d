/*
 * Turns each analytics call into one line of JSON and appends it to a file of bounded size. The
 * reporting methods run on the caller's thread and only name the call and its fields; record joins
 * these into a finished line and posts it, and append writes it on the writer thread. That thread
 * takes its tasks in order, so lines land in the order posted. The stream, the byte count and the
 * failure flag need no lock, because after construction only append touches them.
 */
#include "platform/analytics/AnalyticsFile.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "online/json.h"

namespace fs = std::filesystem;

struct AnalyticsFile::Field {
    Field(const char* key, std::string_view text) : name(key), value(json::quote(std::string(text))) {}
    // JSON has no notation for infinity or NaN, so such a number becomes null and the line still
    // parses.
    Field(const char* key, double number)
        : name(key), value(std::isfinite(number) ? fmt::format("{}", number) : "null") {}
    Field(const char* key, const Parameters& parameters) : name(key) {
        // An empty value marks the first parameter, which gets no comma before it.
        for (const auto& [parameter, text] : parameters) {
            value += fmt::format("{}{}:{}", value.empty() ? "" : ",", json::quote(parameter), json::quote(text));
        }
        value = "{" + value + "}";
    }

    const char* name;
    std::string value;  // As JSON.
};

AnalyticsFile::AnalyticsFile(fs::path file, std::string deviceId, size_t maxBytes)
    : m_path(std::move(file)), m_deviceId(std::move(deviceId)), m_maxBytes(maxBytes) {
    std::error_code missing;
    // What an earlier run left counts towards the limit. When the size cannot be read, as for a
    // file not there yet, counting starts at 0.
    const auto size = fs::file_size(m_path, missing);
    m_bytes = missing ? 0 : size;
}

void AnalyticsFile::setAccount(std::string_view name) {
    record("setAccount", {{"name", name}});
}

void AnalyticsFile::setLevel(int level) {
    // Field is spelled out because turning an int into a double inside bare braces is a narrowing
    // error.
    record("setLevel", {Field("level", level)});
}

void AnalyticsFile::setAccountType(int type) {
    record("setAccountType", {Field("type", type)});
}

void AnalyticsFile::missionBegin(std::string_view name) {
    record("missionBegin", {{"name", name}});
}

void AnalyticsFile::missionCompleted(std::string_view name) {
    record("missionCompleted", {{"name", name}});
}

void AnalyticsFile::missionFailed(std::string_view name, std::string_view reason) {
    record("missionFailed", {{"name", name}, {"reason", reason}});
}

void AnalyticsFile::chargeRequest(std::string_view orderId, std::string_view iapId, double amount,
                                  std::string_view currencyType, double virtualAmount, std::string_view paymentType) {
    record("chargeRequest", {{"orderId", orderId},
                             {"iapId", iapId},
                             {"amount", amount},
                             {"currencyType", currencyType},
                             {"virtualAmount", virtualAmount},
                             {"paymentType", paymentType}});
}

void AnalyticsFile::chargeSuccess(std::string_view orderId) {
    record("chargeSuccess", {{"orderId", orderId}});
}

void AnalyticsFile::reward(double amount, std::string_view reason) {
    record("reward", {{"amount", amount}, {"reason", reason}});
}

void AnalyticsFile::itemPurchase(std::string_view item, int count, double price) {
    record("itemPurchase", {{"item", item}, Field("count", count), {"price", price}});
}

void AnalyticsFile::itemUse(std::string_view item, int count) {
    record("itemUse", {{"item", item}, Field("count", count)});
}

void AnalyticsFile::event(std::string_view name, const Parameters& parameters) {
    if (parameters.empty()) {
        record("event", {{"name", name}});
    } else {
        record("event", {{"name", name}, {"parameters", parameters}});
    }
}

void AnalyticsFile::record(std::string_view call, std::initializer_list<Field> fields) {
    std::string line = fmt::format(R"({{"time":{},"call":"{}")", engine::wallClockMillis(), call);
    for (const Field& field : fields) line += fmt::format(R"(,"{}":{})", field.name, field.value);
    // The task owns the finished text, so the caller's string views need not outlive this call.
    m_writer.post([this, line = std::move(line) + "}\n"] { append(line); });
}

void AnalyticsFile::append(const std::string& line) {
    // With a limit of 1048576, a file of 1048500 bytes and a line of 100 make 1048600, so the file
    // is renamed first. An empty file is not renamed, so even a line longer than the limit gets
    // written.
    if (m_bytes > 0 && m_bytes + line.size() > m_maxBytes) {
        m_file.close();
        std::error_code failed;
        fs::rename(m_path, m_path.string() + ".1", failed);
        m_file.open(m_path, std::ios::trunc);
        m_bytes = 0;
    }
    // Opens for the first line, and again after a failed write has closed the stream.
    if (!m_file.is_open()) m_file.open(m_path, std::ios::app);

    m_file << line << std::flush;
    m_bytes += line.size();
    if (m_file) return;
    m_file.close();  // A stream that has failed writes nothing more, even when the disk has room again.
    if (!std::exchange(m_failureLogged, true)) engine::logLine("cannot write %s", m_path.c_str());
}
