#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Clock.h"

namespace {

constexpr long kSecondsPerDay = 24L * 60 * 60;
constexpr int kFirstYear = 1900;  // Of std::tm.

std::tm localTime(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

}  // namespace

int ZYL_Helper::time_getCurrentTime() {
    return static_cast<int>(engine::wallClockMillis());
}

long ZYL_Helper::time_now() {
    return engine::wallClockMillis() / 1000;
}

int ZYL_Helper::time_diff(const long* t1, const long* t2) {
    return t1 && t2 ? static_cast<int>(*t2 - *t1) : 0;
}

bool ZYL_Helper::time_isSameDay(const long* t1, const long* t2) {
    return t1 && t2 && std::abs(*t2 - *t1) < kSecondsPerDay && localTime(*t1).tm_yday == localTime(*t2).tm_yday;
}

std::string ZYL_Helper::time_ttos(const long* t) {
    if (!t) return {};
    const std::tm parts = localTime(*t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + kFirstYear, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

long ZYL_Helper::time_stot(const std::string& text, long* t) {
    if (!t) return 0;
    std::tm parts{};
    // Fields that the text lacks stay 0; the widths keep the numbers from overflowing.
    std::sscanf(text.c_str(), "%9d-%9d-%9d %9d:%9d:%9d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                &parts.tm_min, &parts.tm_sec);
    parts.tm_year -= kFirstYear;
    parts.tm_mon -= 1;
    parts.tm_isdst = -1;  // The date decides whether daylight saving applied.
    return *t = std::mktime(&parts);
}
