/*
 * Tests, converts, trims, splits, joins, rewrites and hashes byte strings, without shared state or
 * locale. The public functions are mostly thin covers over a few local helpers: readDigits serves
 * the integer conversions, trimLeft and trimRight the trimming, split and join the lists.
 * Replacement is a split at the pattern followed by a join with the new text, so a change to split
 * reaches that as well. Letters are folded for ASCII alone, and positions and lengths are in bytes
 * except in string_getWordCount.
 */
#include "ZYLILE/core/ZYL_Helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBlanksAndBreaks = " \t\n\r";

// Not <cctype>: its answers depend on the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isLetter(char c) {
    return toLower(c) >= 'a' && toLower(c) <= 'z';
}
// True for an empty text, so callers that need a digit must test for emptiness themselves.
bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}
// Plain char is signed on some platforms and unsigned on others. Fixing the sign makes byte 0xE4
// count as -28 everywhere, which string_hash and string_atof need for equal results.
int signedCode(char c) {
    return static_cast<signed char>(c);
}

// Takes off one sign at most: "--5" becomes "-5", which then fails the digit test.
std::string_view withoutMinus(std::string_view text) {
    return text.substr(text.starts_with('-') ? 1 : 0);
}
std::string_view withoutSign(std::string_view text) {
    return text.starts_with('+') ? text.substr(1) : withoutMinus(text);
}

// An empty text gives 0 rather than nullopt, and values too large wrap modulo 2 to the 64th.
std::optional<unsigned long long> readDigits(std::string_view text) {
    if (!allDigits(text)) return std::nullopt;
    unsigned long long value = 0;
    for (char digit : text) value = value * 10 + static_cast<unsigned>(digit - '0');
    return value;
}

std::string_view trimLeft(std::string_view text, std::string_view junk) {
    // For a text of nothing but junk the search gives npos, and substr would throw on it; min
    // turns it into the end of the text.
    return text.substr(std::min(text.find_first_not_of(junk), text.size()));
}

std::string_view trimRight(std::string_view text, std::string_view junk) {
    const size_t last = text.find_last_not_of(junk);
    return text.substr(0, last == kNotFound ? 0 : last + 1);
}

// `part` lies inside `text`.
void keepOnly(char* text, std::string_view part) {
    // Source and target overlap when the front is cut, so memcpy would not do. The terminator
    // comes after the move, as it may land on a byte that still had to be copied.
    std::memmove(text, part.data(), part.size());
    text[part.size()] = '\0';
}

// Gives one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and "" gives one empty piece. The pieces are copies, so string_replace can overwrite its
// text afterwards.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without shortening the text, so it is
    // ruled out first.
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != kNotFound;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

// Puts separators between values, not at the ends, so joining the result of split with the same
// separator restores the text.
template <class T, class ToText>
std::string join(const std::vector<T>& values, std::string_view separator, ToText toText) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += toText(values[i]);
    }
    return text;
}

// Reads the length from the lead byte alone: 0xE4 announces 3 bytes. The bytes after it are not
// checked.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead <= 0xDF) return 2;
    if (lead <= 0xEF) return 3;
    if (lead <= 0xF7) return 4;
    return lead <= 0xFB ? 5 : 6;
}

}  // namespace

bool ZYL_Helper::string_eq_case(std::string_view a, std::string_view b) {
    // Bytes outside A to Z must match exactly, so accented letters in different case count as
    // different.
    return std::ranges::equal(a, b, {}, toLower, toLower);
}

bool ZYL_Helper::string_isInteger(std::string_view text) {
    return !text.empty() && allDigits(withoutMinus(text));
}

bool ZYL_Helper::string_isNumber(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == kNotFound) return string_isInteger(text);
    const std::string_view whole = withoutMinus(text.substr(0, dot));
    const std::string_view fraction = text.substr(dot + 1);
    // Digits are needed on both sides of the dot: "5." and ".5" fail. "1.2.3" fails too, because
    // its fraction is "2.3".
    return !whole.empty() && !fraction.empty() && allDigits(whole) && allDigits(fraction);
}

bool ZYL_Helper::string_isMobileNumber(std::string_view text) {
    return text.size() == 11 && text.front() == '1' && allDigits(text);
}

bool ZYL_Helper::string_isEmail(std::string_view text) {
    const auto allowed = [](char c) {
        return isLetter(c) || isDigit(c) || c == '-' || c == '.' || c == '@' || c == '_';
    };
    // Exactly one "@" must be present before the domain is cut out below: without it find gives
    // npos, and substr would throw.
    if (!std::ranges::all_of(text, allowed) || std::ranges::count(text, '@') != 1) return false;
    if (text.ends_with('.') || text.ends_with('-')) return false;
    const auto domainDots = std::ranges::count(text.substr(text.find('@')), '.');
    if (domainDots < 1 || domainDots > 3) return false;
    constexpr std::string_view kBadPairs[] = {"@.", ".@", "..", "--", "-@", "@-"};
    return std::ranges::none_of(kBadPairs, [text](std::string_view pair) { return text.find(pair) != kNotFound; });
}

int ZYL_Helper::string_atoi(std::string_view text, int fallback) {
    const auto value = readDigits(withoutSign(text));
    if (!value) return fallback;
    // Negates in unsigned arithmetic, where wrapping is defined, then keeps the low 32 bits: "-5"
    // gives -5 and "4294967297" gives 1.
    return static_cast<int>(text.starts_with('-') ? 0 - *value : *value);
}

// Takes no sign, unlike string_atoi, so "-5" gives the fallback.
unsigned long long ZYL_Helper::string_atoi64(std::string_view text, unsigned long long fallback) {
    return readDigits(text).value_or(fallback);
}

float ZYL_Helper::string_atof(std::string_view text, float /*fallback*/) {
    float sum = 0;
    float divisor = 0;  // 0 until the first dot.
    // After the first dot, a further dot counts as a digit of -2, its code 46 less 48. "1.2.3"
    // therefore adds up as 1 + 0.2 - 0.02 + 0.003 = 1.183.
    for (char c : withoutSign(text)) {
        if (divisor > 0) {
            sum += static_cast<float>(signedCode(c) - '0') / divisor;
            divisor *= 10;
        } else if (c == '.') {
            divisor = 10;
        } else {
            // The grouping matters, as float sums round after each step: another order could
            // change the last digits of long numbers.
            sum = (sum * 10 + static_cast<float>(signedCode(c))) - '0';
        }
    }
    return text.starts_with('-') ? -sum : sum;
}

bool ZYL_Helper::string_atob(std::string_view text) {
    // Whatever is not listed here, "" included, counts as false.
    return text == "1" || string_eq_case(text, "true") || string_eq_case(text, "on") || string_eq_case(text, "yes");
}

std::string ZYL_Helper::string_btoa(bool value) {
    return value ? "true" : "false";
}
std::string ZYL_Helper::string_itoa(int value) {
    return std::to_string(value);
}
std::string ZYL_Helper::string_itoa(unsigned int value) {
    return std::to_string(value);
}
std::string ZYL_Helper::string_itoa(unsigned long long value) {
    return std::to_string(value);
}
std::string ZYL_Helper::string_ftoa(float value) {
    return fmt::format("{:f}", value);
}

int ZYL_Helper::string_htoi(char digit) {
    const size_t value = std::string_view("0123456789abcdef").find(toLower(digit));
    return value == kNotFound ? -1 : static_cast<int>(value);
}

std::string ZYL_Helper::vc_to_string(const std::vector<char>* bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string ZYL_Helper::string_trim(const std::string& text) {
    return string_trim_left(string_trim_right(text));
}

std::string ZYL_Helper::string_trim_left(const std::string& text) {
    return std::string(trimLeft(text, kBlanksAndBreaks));
}

std::string ZYL_Helper::string_trim_right(const std::string& text) {
    return std::string(trimRight(text, kBlanksAndBreaks));
}

void ZYL_Helper::string_trim(char* text) {
    // Cutting the end first leaves fewer bytes for the left trim to move.
    string_trim_right(text);
    string_trim_left(text);
}

void ZYL_Helper::string_trim_left(char* text) {
    if (text) keepOnly(text, trimLeft(text, kBlanks));
}

void ZYL_Helper::string_trim_right(char* text) {
    if (text) keepOnly(text, trimRight(text, kBlanks));
}

void ZYL_Helper::string_trim_left(char* text, char mark) {
    if (!text) return;
    const std::string_view whole = text;
    const size_t at = whole.find(mark);
    if (at != kNotFound && at + 1 < whole.size()) keepOnly(text, whole.substr(at + 1));
}

void ZYL_Helper::string_trim_right(char* text, char mark) {
    if (!text) return;
    const size_t at = std::string_view(text).rfind(mark);
    // "a/b/c" with the mark "/" becomes "a/b".
    text[at == kNotFound ? 0 : at] = '\0';
}

void ZYL_Helper::string_split(std::string_view text, std::vector<std::string>& out, std::string_view separator) {
    for (std::string& piece : split(text, separator)) out.push_back(std::move(piece));
}

void ZYL_Helper::string_splitInt(std::string_view text, std::vector<int>& out, std::string_view separator) {
    // A piece that is no integer becomes 0 instead of being skipped, so positions stay aligned:
    // "1,x,3" gives 1, 0 and 3.
    for (const std::string& piece : split(text, separator)) out.push_back(string_atoi(piece));
}

void ZYL_Helper::string_splitFloat(std::string_view text, std::vector<float>& out, std::string_view separator) {
    for (const std::string& piece : split(text, separator)) out.push_back(string_atof(piece));
}

void ZYL_Helper::string_splitLine(std::string_view text, std::vector<std::string>& out) {
    std::string lines(text);
    // Turns "\r\n" into "\n" first, so that one separator fits both kinds of line end. A "\r"
    // standing alone stays in its line.
    string_replace(lines, "\n", "\r\n");
    string_split(lines, out, "\n");
    std::erase(out, "");
}

bool ZYL_Helper::string_splitProperty(const std::string& line, std::string& key, std::string& value,
                                      std::string_view separator) {
    const size_t at = line.find_first_of(separator);
    if (at == kNotFound || at == 0) return false;
    // Taken before `key` is written, because `key` may be the very string that `line` refers to.
    const std::string rest = line.substr(std::min(at + separator.size(), line.size()));
    key = string_trim(line.substr(0, at));
    value = string_trim(rest);
    return true;
}

std::string ZYL_Helper::string_join(const std::vector<std::string>& pieces, std::string_view separator) {
    return join(pieces, separator, std::identity());
}

std::string ZYL_Helper::string_joinInt(const std::vector<int>& values, std::string_view separator) {
    return join(values, separator, [](int value) { return string_itoa(value); });
}

std::string ZYL_Helper::string_joinFloat(const std::vector<float>& values, std::string_view separator) {
    return join(values, separator, string_ftoa);
}

// Inserted text is not searched again, so a replacement may contain the pattern: "a" replaced by
// "ab" turns "aca" into "abcab". An empty pattern leaves the text as it is.
void ZYL_Helper::string_replace(std::string& text, std::string_view replacement, std::string_view pattern) {
    text = string_join(split(text, pattern), replacement);
}

void ZYL_Helper::string_replace_int(std::string& text, int value, std::string_view pattern) {
    string_replace(text, string_itoa(value), pattern);
}

void ZYL_Helper::string_replace_float(std::string& text, float value, std::string_view pattern) {
    string_replace(text, string_ftoa(value), pattern);
}

// Copies the text in stretches, with `done` marking the end of what has been handled. In "Hi
// {name}!" the opening mark is at 3 and `next` is 9: a known name appends "Hi " and its value, an
// unknown one appends "Hi {name}". Values go straight to the output, so placeholders inside them
// are not expanded.
std::string ZYL_Helper::string_replace(const std::string& text, const Lookup& lookup, std::string_view begin,
                                       std::string_view end, int maxKeyLength) {
    if (begin.empty() || end.empty()) return text;
    std::string out;
    size_t done = 0;
    for (size_t open = 0; (open = text.find(begin, done)) != kNotFound;) {
        const size_t keyStart = open + begin.size();
        const size_t close = text.find(end, keyStart + 1);  // A key has at least one character.
        // An opening mark without an end is plain text, which the last append copies with the
        // rest.
        if (close == kNotFound) break;
        const size_t next = close + end.size();
        const std::string key = text.substr(keyStart, close - keyStart);
        std::string value;
        // The length, in bytes, is tested first, so `lookup` is not asked about over-long keys.
        // What it writes to `value` is ignored when it returns false.
        const bool known = std::ssize(key) <= maxKeyLength && lookup(key, value);
        out.append(text, done, (known ? open : next) - done);
        if (known) out += value;
        done = next;
    }
    return out.append(text, done);
}

std::string ZYL_Helper::string_replace(const std::string& text, const std::map<std::string, std::string>& values,
                                       std::string_view begin, std::string_view end, int maxKeyLength) {
    const auto lookup = [&values](const std::string& key, std::string& value) {
        const auto entry = values.find(key);
        if (entry == values.end()) return false;
        value = entry->second;
        return true;
    };
    return string_replace(text, lookup, begin, end, maxKeyLength);
}

void ZYL_Helper::string_cat(std::string& text, std::string_view other) {
    text += other;
}

void ZYL_Helper::string_cat_isnotexistoflast(std::string& text, std::string_view tail) {
    // Adding "/" to "dir" gives "dir/", and a second call changes nothing.
    if (!text.ends_with(tail)) text += tail;
}

void ZYL_Helper::string_cat_int(std::string& text, int value) {
    text += string_itoa(value);
}
void ZYL_Helper::string_cat_float(std::string& text, float value) {
    text += string_ftoa(value);
}

// Multiplies by 65599 and adds the next byte: "ab" gives 97 * 65599 + 98 = 6363201. The mask
// clears the top bit, so the result also fits a signed int. Null and "" both give 0.
unsigned int ZYL_Helper::string_hash(const char* text) {
    uint32_t hash = 0;
    for (; text && *text; ++text) hash = static_cast<uint32_t>(signedCode(*text)) + hash * 65599u;
    return hash & 0x7FFFFFFFu;
}

unsigned int ZYL_Helper::string_hashEx(const char* text) {
    uint32_t hash = 1;
    for (uint32_t weight = 4; text && *text; ++text, weight += 3) {
        // Each byte is weighted by its position (4, 7, 10 and so on) and by the low six bits so
        // far. For "a" that is (1 + 4) * 97 + 256 = 741, and XOR with the starting 1 gives 740.
        hash ^= ((hash & 0x3Fu) + weight) * static_cast<unsigned char>(*text) + hash * 256u;
    }
    return hash;
}

int ZYL_Helper::string_getWordCount(std::string_view text) {
    int count = 0;
    // Jumps from lead byte to lead byte, so a 3-byte character counts once. One cut off at the end
    // still counts, as the jump past the end stops the loop.
    for (size_t at = 0; at < text.size(); at += utf8Length(static_cast<unsigned char>(text[at]))) ++count;
    return count;
}
