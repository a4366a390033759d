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
};

class xmlTable {
public:
    // Logs and gives nothing when the file is missing or malformed.
    static std::optional<xmlTable> load(const std::string& file);

    // The children of the root.
    const std::vector<xmlElement>& rows() const { return m_root.children; }
    // The rows whose first attribute is this number.
    std::vector<const xmlElement*> groups(int number) const;

    const std::string& file() const { return m_file; }

private:
    std::string m_file;
    xmlElement m_root;
};

// Reads the values of one record in their order. Tables are read by place, so a value that is missing, blank or not
// a number of its kind would hand its meaning to another: the first such value spoils the record, and `finish` logs
// it with the file and the line.
class xmlRecord {
public:
    xmlRecord(const xmlTable& table, const xmlElement& record) : m_table(table), m_record(record) {}

    // A whole number of 0 or more: amounts, weights, pays, types.
    int count();
    // A whole number of either sign.
    int integer();
    double decimal();
    // Text as it stands, but not none.
    std::string text();
    // Every value that has not been read yet, as counts; there must be at least `fewest`.
    std::vector<int> counts(size_t fewest);
    // The record's first attribute, as a count.
    int keyCount();
    // For a table whose records may name their place by their first attribute: one left out would hand its place to
    // the next, so a record that names another place spoils the table.
    void standsAt(size_t place);

    // True when every value read was there and right; otherwise logs the first fault and gives false.
    [[nodiscard]] bool finish() const;

private:
    // The next value, or null when the record has no more.
    const xmlElement* next();
    void fault(const xmlElement& at, std::string what);
    // False, and a fault when it is there, for a value that is missing or blank.
    bool hasText(const xmlElement* at);
    template <class Number>
    Number number(std::optional<Number> value, const xmlElement* at, const char* kind);

    const xmlTable& m_table;
    const xmlElement& m_record;
    size_t m_read = 0;
    int m_faultLine = 0;
    std::string m_fault;
};
