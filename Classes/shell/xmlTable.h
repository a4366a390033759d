#pragma once

#include <optional>
#include <string>
#include <vector>

// A data table as the loaders see it: nested elements, read by position.
struct xmlElement {
    std::string name;
    std::string key;  // The first attribute's value, whatever its name.
    std::string text;
    int line = 0;
    std::vector<xmlElement> children;

    // The text of child i as a number. The caller has checked the record with xmlTable::isComplete.
    int intAt(size_t i) const;
    double doubleAt(size_t i) const;
    std::vector<int> ints() const;
};

// What a record that lacks a value costs. Where records are found by their place in the file, leaving one out would
// hand its place to the next, so the whole file is refused.
enum class RecordGap { skipsRecord, spoilsFile };

class xmlTable {
public:
    // Logs and gives nothing when the file is missing or malformed.
    static std::optional<xmlTable> load(const std::string& file);

    // The children of the root.
    const std::vector<xmlElement>& rows() const { return m_root.children; }
    // The rows whose first attribute reads as this number.
    std::vector<const xmlElement*> groups(int number) const;

    // Whether the record starts with that many values that all have text. Logs the file and line when it does not,
    // and what the gap costs.
    bool isComplete(const xmlElement& record, size_t valueCount, RecordGap gap = RecordGap::skipsRecord) const;
    // The same for a list of any length but 0.
    bool isCompleteList(const xmlElement& record, RecordGap gap = RecordGap::skipsRecord) const;
    // For a value that stands alone.
    bool hasText(const xmlElement& value) const;

private:
    void logGap(int line, const std::string& gap, RecordGap cost) const;

    std::string m_file;
    xmlElement m_root;
};
