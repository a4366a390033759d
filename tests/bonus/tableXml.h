#pragma once

#include <string>
#include <vector>

// The text of a table file with these rows.
inline std::string tableXml(const std::vector<std::vector<int>>& rows) {
    std::string text = "<table>";
    for (const std::vector<int>& row : rows) {
        text += "<row>";
        for (const int value : row) text += "<value>" + std::to_string(value) + "</value>";
        text += "</row>";
    }
    return text + "</table>";
}
