#pragma once

#include <rapidjson/fwd.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Building and reading the small JSON texts that go to the backend and the Java side.
namespace json {

struct Member {
    const char* name;
    std::variant<std::string, bool, std::vector<std::string>> value;
};

rapidjson::Document object(std::initializer_list<Member> members);
void add(rapidjson::Document& object, const Member& member);

// Compact, with the members in the order they were added.
std::string toText(const rapidjson::Value& value);
// The text as a JSON string, quotes included.
std::string quote(const std::string& text);

// Anything but a JSON object gives a null value, in which every look-up finds nothing.
rapidjson::Document parseObject(const std::string& text);

// Each finds nothing when the member is missing or of another type; a list, also when any of its values is no text.
std::optional<std::string> findText(const rapidjson::Value& object, const char* name);
std::optional<std::vector<std::string>> findTexts(const rapidjson::Value& object, const char* name);
const rapidjson::Value* findObject(const rapidjson::Value& object, const char* name);

}  // namespace json
