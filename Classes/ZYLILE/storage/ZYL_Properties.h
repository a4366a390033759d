#pragma once

#include <map>
#include <string>
#include <vector>

// A table of "key=value" lines; those that start with "#" are comments. Loading adds to the table, and the later line
// of a key wins.
class ZYL_Properties {
public:
    // False for a missing or empty file.
    bool loadFile(const std::string& path, bool = false);
    bool parseString(const std::string& text, bool = false);
    bool addProperty(const std::string& key, const std::string& value);
    void clean() { m_values.clear(); }

    // "" when the key is absent.
    std::string getValue(const std::string& key) const;
    // With the argument in place of every "%s".
    std::string getValue(const std::string& key, const std::string& argument) const;
    // In key order.
    std::string toString() const;

private:
    void addLines(const std::vector<std::string>& lines);

    std::map<std::string, std::string> m_values;
};
