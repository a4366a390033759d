/*
 * Converts numbers to text and back, and formats amounts and times for labels. Reading comes in
 * two strengths: the str_to_ functions take what a stream can read from the front of the text,
 * while the parse_ functions refuse text that is not a number from end to end.
 */
#include "shell/Tools.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// The stream stops at the first character that cannot belong to the number: as an int, "12abc"
// gives 12.
template <class Number>
Number leadingNumber(const std::string& text) {
    Number value{};
    std::istringstream(text) >> value;
    return value;
}

template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return std::nullopt;
    const size_t end = text.find_last_not_of(kBlanks) + 1;
    // from_chars takes no plus sign.
    const size_t start = first + (text[first] == '+' && end - first > 1 && text[first + 1] != '-' ? 1 : 0);
    Number value{};
    const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, value);
    // from_chars also succeeds on a mere prefix, so the stop position is checked: "42x" ends at
    // the x and is refused.
    if (error != std::errc{} || stop != text.data() + end) return std::nullopt;
    return value;
}

}  // namespace

std::string Tools::int_to_str(int value) {
    return std::to_string(value);
}

std::string Tools::long_to_str(long value) {
    return std::to_string(value);
}

std::string Tools::longlong_to_str(long long value) {
    return std::to_string(value);
}

std::string Tools::double_to_str(double value) {
    return fmt::format("{:g}", value);
}

std::string Tools::float_to_str(float value) {
    return double_to_str(value);
}

int Tools::str_to_int(const std::string& text) {
    return leadingNumber<int>(text);
}

long Tools::str_to_long(const std::string& text) {
    return leadingNumber<long>(text);
}

long long Tools::str_to_longlong(const std::string& text) {
    return leadingNumber<long long>(text);
}

double Tools::str_to_double(const std::string& text) {
    return leadingNumber<double>(text);
}

float Tools::str_to_float(const std::string& text) {
    return leadingNumber<float>(text);
}

std::optional<int> Tools::parse_int(const std::string& text) {
    return wholeNumber<int>(text);
}

std::optional<double> Tools::parse_double(const std::string& text) {
    const std::optional<double> value = wholeNumber<double>(text);
    // from_chars reads "inf" and "nan" as valid doubles; they are turned away here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

int Tools::float_to_int(float value) {
    // Works on the printed digits: 2.3 becomes "2.3", with whole 2 and tenths 3, and gives 3. 2.04
    // has tenths 0 and gives 2.
    const std::string text = float_to_str(value);
    const int whole = str_to_int(text.substr(0, 1));
    const int tenths = text.size() < 3 ? 0 : str_to_int(text.substr(2, 1));
    // Covers 0.7 and negative values too, since a leading "0" or "-" reads as 0.
    if (whole < 1) return 1;
    return tenths > 0 ? whole + 1 : whole;
}

void Tools::vectorRemove(std::vector<int>& values, int value) {
    std::erase(values, value);
}

std::string Tools::perNum(std::string digits) {
    constexpr size_t kGroup = 3;
    const size_t firstDigit = digits.starts_with('-') ? 1 : 0;
    // Goes from the right, so an insertion never shifts a place still to come: "1234567" gets a
    // comma at 4, then at 1. Counting from firstDigit keeps "-123" from becoming "-,123".
    for (size_t end = digits.size(); end > firstDigit + kGroup; end -= kGroup) digits.insert(end - kGroup, 1, ',');
    return digits;
}

std::string Tools::showTimeForSec(int seconds) {
    // Hours do not wrap into days: 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Tools::showTimeForSec1(int seconds) {
    // Part units are dropped: 172799 seconds, one short of two days, gives "1day(s)".
    if (seconds >= kDay) return fmt::format("{}day(s)", seconds / kDay);
    if (seconds >= kHour) return fmt::format("{}hour(s)", seconds / kHour);
    return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

// Counts bytes up to the terminating zero, so a UTF-8 letter may count more than once. The pointer
// must not be null.
int Tools::getStrCount(const char* text) {
    return static_cast<int>(std::strlen(text));
}

float Tools::setFontScale(const std::string& text, float base, float step, int fittingBytes) {
    const int extra = getStrCount(text.c_str()) - fittingBytes;
    return extra > 0 ? base - static_cast<float>(extra) * step : base;
}
