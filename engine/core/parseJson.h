#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace detail {

// RapidJSON 1.1 crashes on two kinds of text: deep nesting overflows the stack, and a negative exponent of ten digits
// overflows into an index. This is how much of the text comes before either.
inline size_t harmlessJsonLength(std::string_view text) {
    constexpr int kDeepest = 200;
    constexpr size_t kLongestExponent = 8;
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            if (letter == '\\') ++at;
        } else if (letter == '[' || letter == '{') {
            if (++depth > kDeepest) return at;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if (letter == 'e' || letter == 'E') {
            const size_t end = std::min(text.find_first_not_of("-0123456789", at + 1), text.size());
            if (end - (at + 1) > kLongestExponent) return at + 1;
        }
    }
    return text.size();
}

}  // namespace detail

// The way to parse any JSON from outside. A harmful text is cut short, so it fails like any other malformed one, and
// the document tells where.
inline bool parseJson(std::string_view text, rapidjson::Document& document) {
    return !document.Parse(text.data(), detail::harmlessJsonLength(text)).HasParseError();
}

}  // namespace engine
