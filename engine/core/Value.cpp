/*
 * Reads a variant value as whatever type the caller asks for. Numeric readers all go through
 * asDouble and then narrow, while list and map readers return references, to the held data or to a
 * shared empty object.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Number>
Number saturate(double value) {
    using Limits = std::numeric_limits<Number>;
    // Casting a double that is out of range is undefined, so it is clamped first: 1e10 becomes
    // 2147483647 as an int. NaN would pass through the clamp and becomes 0.
    return std::isnan(value) ? 0 : static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

}  // namespace

double Value::asDouble() const {
    return std::visit(
        []<class T>(const T& held) {
            double number = 0;
            if constexpr (std::is_arithmetic_v<T>) number = held;
            // Reads a number from the front of the text: "12px" gives 12, and text without one
            // leaves 0.
            if constexpr (std::is_same_v<T, std::string>)
                std::from_chars(held.data(), held.data() + held.size(), number);
            return number;
        },
        data_);
}

bool Value::asBool() const {
    // Text counts as true when it is exactly "true" or starts with a number other than 0, so "yes"
    // is false.
    return heldOrEmpty<std::string>(data_) == "true" || asDouble() != 0;
}

int Value::asInt() const {
    return saturate<int>(asDouble());
}

float Value::asFloat() const {
    return saturate<float>(asDouble());
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return fmt::format("{}", held);
            } else {
                return std::string();
            }
        },
        data_);
}

const ValueList& Value::asList() const {
    return heldOrEmpty<ValueList>(data_);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(data_);
}

const Value& Value::operator[](const std::string& key) const {
    static const Value none;
    // A value that is not a map searches the shared empty one, so lookups can be chained through
    // absent keys.
    const auto found = asMap().find(key);
    return found == asMap().end() ? none : found->second;
}

}  // namespace engine
