#pragma once

#include <optional>
#include <string>
#include <vector>

// Number and text conversions for saves, tables and labels.
class Tools {
public:
    Tools() = delete;

    static std::string int_to_str(int value);
    static std::string long_to_str(long value);
    static std::string longlong_to_str(long long value);
    // Six significant digits: 1234567 gives "1.23457e+06".
    static std::string double_to_str(double value);
    static std::string float_to_str(float value);

    // The number the text starts with, after blanks; 0 when there is none, the type's limit when it does not fit.
    static int str_to_int(const std::string& text);
    static long str_to_long(const std::string& text);
    static long long str_to_longlong(const std::string& text);
    static double str_to_double(const std::string& text);
    static float str_to_float(const std::string& text);
    // For table values, where a wrong number must not pass for another: the whole text, blanks aside, is the number.
    // Empty when it is not, or when it does not fit.
    static std::optional<int> parse_int(const std::string& text);
    static std::optional<double> parse_double(const std::string& text);

    // Rounds up by the first decimal, to at least 1. Meant for values below 10.
    static int float_to_int(float value);
    static void vectorRemove(std::vector<int>& values, int value);

    // "-1234567" gives "-1,234,567".
    static std::string perNum(std::string digits);
    // "01:02:03"
    static std::string showTimeForSec(int seconds);
    // "2day(s)", "5hour(s)" or "05:09"
    static std::string showTimeForSec1(int seconds);
    static int getStrCount(const char* text);
    // base, less one step for each byte beyond the first fittingBytes.
    static float setFontScale(const std::string& text, float base, float step, int fittingBytes);
};
