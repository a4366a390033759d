/*
 * Loads XML tables into plain elements and reads their records value by value. load parses a file
 * and copies its tree, after which the parser's document is no longer needed. An xmlRecord then
 * steps through one element's children with next, and its readers note the first fault and return
 * 0 or an empty text instead of stopping. The values therefore count only once finish has returned
 * true. The record holds references, so the table and the element must outlive it.
 */
#include "shell/xmlTable.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "shell/Tools.h"

namespace {

xmlElement copyElement(const tinyxml2::XMLElement& source) {
    xmlElement element;
    element.name = source.Name();
    element.line = source.GetLineNum();
    if (const auto* attribute = source.FirstAttribute()) element.key = attribute->Value();
    // GetText gives null unless the element's first child is text, so an empty element, or one
    // that starts with a nested element, keeps an empty text.
    if (const char* text = source.GetText()) element.text = text;
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(copyElement(*child));
    }
    return element;
}

}  // namespace

std::optional<xmlTable> xmlTable::load(const std::string& file) {
    // A missing file is treated as an empty one, which the parser refuses as an empty document.
    const std::string content = engine::files::readAsset(file).value_or("");
    tinyxml2::XMLDocument document;
    tinyxml2::XMLError error = document.Parse(content.data(), content.size());
    // A file with nothing but a comment parses without error yet has no root, and the copy below
    // would then dereference null.
    if (error == tinyxml2::XML_SUCCESS && !document.RootElement()) error = tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    if (error != tinyxml2::XML_SUCCESS) {
        const int line = document.ErrorLineNum();  // 0 for a file that is missing or empty.
        const std::string where = line > 0 ? fmt::format("{}:{}", file, line) : file;
        engine::logLine("errorid: %d in %s", static_cast<int>(error), where.c_str());
        return std::nullopt;
    }
    xmlTable table;
    table.m_file = file;
    table.m_root = copyElement(*document.RootElement());
    return table;
}

std::vector<const xmlElement*> xmlTable::groups(int number) const {
    std::vector<const xmlElement*> matches;
    for (const xmlElement& row : rows()) {
        // A key that is not a number parses to nothing and so equals no number. The pointers lead
        // into the table's own rows and are valid only as long as those are.
        if (Tools::parse_int(row.key) == number) matches.push_back(&row);
    }
    return matches;
}

const xmlElement* xmlRecord::next() {
    // The position moves on even past the last value; that is how finish learns that too many were
    // asked for.
    const size_t index = m_read++;
    return index < m_record.children.size() ? &m_record.children[index] : nullptr;
}

void xmlRecord::fault(const xmlElement& at, std::string what) {
    if (!m_fault.empty()) return;
    m_faultLine = at.line;
    m_fault = std::move(what);
}

bool xmlRecord::hasText(const xmlElement* at) {
    if (!at) return false;
    // Only a blank value is reported here. A missing one has no element to name, and finish finds
    // it by the count of reads.
    if (at->text.empty()) fault(*at, fmt::format("<{}> of <{}> has no text", at->name, m_record.name));
    return !at->text.empty();
}

template <class Number>
Number xmlRecord::number(std::optional<Number> value, const xmlElement* at, const char* kind) {
    if (hasText(at) && !value) {
        fault(*at, fmt::format("<{}> of <{}> is \"{}\", not {}", at->name, m_record.name, at->text, kind));
    }
    return value.value_or(0);
}

int xmlRecord::count() {
    const xmlElement* at = next();
    const std::optional<int> value = at ? Tools::parse_int(at->text) : std::nullopt;
    // A negative number is dropped so that it is reported like a word: "-3" leaves a fault and
    // gives 0.
    return number(value && *value >= 0 ? value : std::nullopt, at, "a whole number of 0 or more");
}

int xmlRecord::integer() {
    const xmlElement* at = next();
    return number(at ? Tools::parse_int(at->text) : std::nullopt, at, "a whole number");
}

double xmlRecord::decimal() {
    const xmlElement* at = next();
    return number(at ? Tools::parse_double(at->text) : std::nullopt, at, "a number");
}

std::string xmlRecord::text() {
    const xmlElement* at = next();
    return hasText(at) ? at->text : std::string{};
}

std::vector<int> xmlRecord::counts(size_t fewest) {
    // Each count moves m_read on, which ends the loop. On a fresh record of 2 values, counts(3)
    // reads three times, gives 0 for the third and makes finish fail.
    std::vector<int> values;
    while (m_read < std::max(fewest, m_record.children.size())) values.push_back(count());
    return values;
}

int xmlRecord::keyCount() {
    const std::optional<int> value = Tools::parse_int(m_record.key);
    if (value && *value >= 0) return *value;
    fault(m_record, fmt::format("<{}> has \"{}\" for its number", m_record.name, m_record.key));
    return 0;
}

void xmlRecord::standsAt(size_t place) {
    if (m_record.key.empty() || Tools::parse_int(m_record.key) == static_cast<int>(place)) return;
    fault(m_record, fmt::format("<{}> \"{}\" stands in place {}", m_record.name, m_record.key, place));
}

bool xmlRecord::finish() const {
    std::string fault = m_fault;
    int line = m_faultLine;
    // Three reads from a record of 2 values are reported as "2 of 3 values", unless an earlier
    // fault is known. Values left unread are no fault.
    if (fault.empty() && m_read > m_record.children.size()) {
        fault = fmt::format("<{}> has {} of {} values", m_record.name, m_record.children.size(), m_read);
        line = m_record.line;
    }
    if (fault.empty()) return true;
    engine::logLine("%s:%d: %s, so nothing of the file is taken", m_table.file().c_str(), line, fault.c_str());
    return false;
}
