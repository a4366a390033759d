/*
 * Converts property-list XML into nested values by walking its elements recursively: parseValue
 * hands dictionaries and arrays to their own functions, which call it again for each child. An
 * element that cannot be read makes every level above it return empty, so callers get the whole
 * tree or nothing. parsePropertyList works on text alone; readPropertyList adds the file and the
 * report.
 */
#include "engine/assets/PropertyList.h"

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Declared early because dictionaries and arrays contain values, which may be dictionaries and
// arrays again.
std::optional<Value> parseValue(const XMLElement& element);

// GetText gives null for an empty element, which here counts as an empty string.
std::string textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

std::optional<ValueMap> parseDictionary(const XMLElement& dictionary) {
    ValueMap map;
    // Keys and values are siblings that take turns, so each round moves on by two elements. A key
    // without a value, or a value where a key belongs, rejects the dictionary.
    for (const XMLElement* key = dictionary.FirstChildElement(); key;) {
        const XMLElement* element = key->NextSiblingElement();
        if (key->Name() != std::string_view("key") || !element) return {};
        auto value = parseValue(*element);
        if (!value) return {};
        // When a key occurs twice, the later value wins.
        map.insert_or_assign(textOf(*key), std::move(*value));
        key = element->NextSiblingElement();
    }
    return map;
}

std::optional<ValueList> parseArray(const XMLElement& array) {
    ValueList list;
    for (const XMLElement* element = array.FirstChildElement(); element; element = element->NextSiblingElement()) {
        auto value = parseValue(*element);
        if (!value) return {};
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Value> parseValue(const XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict") return parseDictionary(element);
    if (kind == "array") return parseArray(element);
    if (kind == "string") return textOf(element);
    if (kind == "true" || kind == "false") return Value(kind == "true");
    // A number that cannot be read falls through to the empty result at the end, as an unknown
    // kind of element does.
    if (int number = 0; kind == "integer" && element.QueryIntText(&number) == tinyxml2::XML_SUCCESS) return number;
    if (double number = 0; kind == "real" && element.QueryDoubleText(&number) == tinyxml2::XML_SUCCESS) return number;
    return {};
}

}  // namespace

std::optional<ValueMap> parsePropertyList(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return {};
    // The handle passes null along, so a missing "plist" or "dict" ends as a null root without a
    // test at each step.
    const XMLElement* root =
        tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    return root ? parseDictionary(*root) : std::nullopt;
}

std::optional<ValueMap> readPropertyList(const std::string& file) {
    const auto xml = files::readAsset(file);
    auto map = xml ? parsePropertyList(*xml) : std::nullopt;
    if (!map) reportBadAsset(file, "not a property list");
    return map;
}

}  // namespace engine
