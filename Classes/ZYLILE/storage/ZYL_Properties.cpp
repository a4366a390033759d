/*
 * Reads key=value lines from a file or a text into one table, adding to what is there, and gives
 * the values back one by one or as text.
 */
#include "ZYLILE/storage/ZYL_Properties.h"

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"

bool ZYL_Properties::loadFile(const std::string& path, bool) {
    std::vector<std::string> lines;
    if (!ZYL_IO::file_get_lines(path, lines)) return false;
    addLines(lines);
    return true;
}

bool ZYL_Properties::parseString(const std::string& text, bool) {
    std::vector<std::string> lines;
    ZYL_Helper::string_splitLine(text, lines);
    addLines(lines);
    return true;
}

void ZYL_Properties::addLines(const std::vector<std::string>& lines) {
    for (const std::string& untrimmed : lines) {
        const std::string line = ZYL_Helper::string_trim(untrimmed);
        std::string key;
        std::string value;
        // The line is trimmed first, so an indented # starts a comment as well.
        if (!line.starts_with('#') && ZYL_Helper::string_splitProperty(line, key, value, "=")) addProperty(key, value);
    }
}

bool ZYL_Properties::addProperty(const std::string& key, const std::string& value) {
    // A repeated key takes the last value.
    m_values[key] = value;
    return true;
}

std::string ZYL_Properties::getValue(const std::string& key) const {
    const auto entry = m_values.find(key);
    // A missing key and an empty value look the same to the caller.
    return entry == m_values.end() ? "" : entry->second;
}

std::string ZYL_Properties::getValue(const std::string& key, const std::string& argument) const {
    // The change is made in a copy, so the stored value keeps its placeholder for the next call.
    std::string value = getValue(key);
    ZYL_Helper::string_replace(value, argument, "%s");
    return value;
}

std::string ZYL_Properties::toString() const {
    std::string text;
    for (const auto& [key, value] : m_values) text.append(key).append("=").append(value).append("\n");
    return text;
}
