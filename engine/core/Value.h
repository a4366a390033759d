#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// Anything a property list can hold. The readers convert where that makes sense and give 0 or empty otherwise.
class Value {
public:
    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(float value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueList value) : data_(std::move(value)) {}
    Value(ValueMap value) : data_(std::move(value)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(data_);
    }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;
    // The member of a map; a null value when there is none.
    const Value& operator[](const std::string& key) const;

private:
    std::variant<std::monostate, bool, int, float, double, std::string, ValueList, ValueMap> data_;
};

}  // namespace engine
