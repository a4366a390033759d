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
    if (const char* text = source.GetText()) element.text = text;
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(copyElement(*child));
    }
    return element;
}

}  // namespace

int xmlElement::intAt(size_t i) const {
    return Tools::str_to_int(children[i].text);
}

double xmlElement::doubleAt(size_t i) const {
    return Tools::str_to_double(children[i].text);
}

std::vector<int> xmlElement::ints() const {
    std::vector<int> values;
    values.reserve(children.size());
    for (const xmlElement& child : children) values.push_back(Tools::str_to_int(child.text));
    return values;
}

std::optional<xmlTable> xmlTable::load(const std::string& file) {
    const std::string content = engine::files::readAsset(file).value_or("");
    tinyxml2::XMLDocument document;
    tinyxml2::XMLError error = document.Parse(content.data(), content.size());
    if (error == tinyxml2::XML_SUCCESS && !document.RootElement()) error = tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    if (error != tinyxml2::XML_SUCCESS) {
        engine::logLine("errorid: %d in %s", static_cast<int>(error), file.c_str());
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
        if (Tools::str_to_int(row.key) == number) matches.push_back(&row);
    }
    return matches;
}

bool xmlTable::isComplete(const xmlElement& record, size_t valueCount, RecordGap gap) const {
    if (record.children.size() < valueCount) {
        logGap(record.line, fmt::format("<{}> has {} of {} values", record.name, record.children.size(), valueCount),
               gap);
        return false;
    }
    const auto blank = std::find_if(record.children.begin(), record.children.begin() + valueCount,
                                    [](const xmlElement& value) { return value.text.empty(); });
    if (blank == record.children.begin() + valueCount) return true;
    logGap(blank->line, fmt::format("<{}> of <{}> has no text", blank->name, record.name), gap);
    return false;
}

bool xmlTable::isCompleteList(const xmlElement& record, RecordGap gap) const {
    return isComplete(record, std::max<size_t>(record.children.size(), 1), gap);
}

bool xmlTable::hasText(const xmlElement& value) const {
    if (!value.text.empty()) return true;
    logGap(value.line, fmt::format("<{}> has no text", value.name), RecordGap::skipsRecord);
    return false;
}

void xmlTable::logGap(int line, const std::string& gap, RecordGap cost) const {
    const char* outcome = cost == RecordGap::spoilsFile ? "so nothing of the file is taken" : "so it is skipped";
    engine::logLine("%s:%d: %s, %s", m_file.c_str(), line, gap.c_str(), outcome);
}
