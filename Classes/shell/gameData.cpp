#include "shell/gameData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "shell/Tools.h"
#include "shell/xmlTable.h"

namespace {

constexpr int kShortestLineGroup = 2;

template <class Record>
const Record& entry(const std::vector<Record>& table, int index, const char* tableName) {
    if (index >= 0 && index < std::ssize(table)) return table[index];
    engine::logLine("no entry %d among the %zu %s", index, table.size(), tableName);
    static const Record kEmpty{};
    return kEmpty;
}

// Appends one record for each element that has its valueCount values. False at the first gap that spoils the file.
template <class Record>
bool readRecords(const xmlTable& table, const std::vector<xmlElement>& elements, size_t valueCount,
                 Record (*read)(const xmlElement&), std::vector<Record>& records,
                 RecordGap gap = RecordGap::skipsRecord) {
    for (const xmlElement& element : elements) {
        if (table.isComplete(element, valueCount, gap)) {
            records.push_back(read(element));
        } else if (gap == RecordGap::spoilsFile) {
            return false;
        }
    }
    return true;
}

// The loaders below give nothing when the file does not parse, or when a gap in a record spoils it.
template <class Record>
std::optional<std::vector<Record>> loadRecords(const std::string& file, size_t valueCount,
                                               Record (*read)(const xmlElement&), RecordGap gap) {
    const auto table = xmlTable::load(file);
    if (!table) return std::nullopt;
    std::vector<Record> records;
    if (!readRecords(*table, table->rows(), valueCount, read, records, gap)) return std::nullopt;
    return records;
}

// Rows of numbers are all found by their place.
std::optional<std::vector<std::vector<int>>> loadIntRows(const std::string& file) {
    const auto table = xmlTable::load(file);
    if (!table) return std::nullopt;
    std::vector<std::vector<int>> rows;
    for (const xmlElement& row : table->rows()) {
        if (!table->isCompleteList(row, RecordGap::spoilsFile)) return std::nullopt;
        rows.push_back(row.ints());
    }
    return rows;
}

std::optional<std::vector<int>> loadFirstGroup(const std::string& file, int machine) {
    const auto table = xmlTable::load(file);
    if (!table) return std::nullopt;
    const auto groups = table->groups(machine);
    if (groups.empty() || !table->isCompleteList(*groups.front(), RecordGap::spoilsFile)) return std::nullopt;
    return groups.front()->ints();
}

sgCfg readPrize(const xmlElement& row) {
    return {row.intAt(0), row.intAt(1)};
}

std::optional<std::vector<sgCfg>> loadPrizes(const std::string& file) {
    return loadRecords(file, 2, readPrize, RecordGap::skipsRecord);
}

template <class Table>
void replaceOrEmpty(Table& table, std::optional<Table> loaded) {
    table = std::move(loaded).value_or(Table{});
}

template <class Table>
void replaceOrKeep(Table& table, std::optional<Table> loaded) {
    if (loaded) table = std::move(*loaded);
}

template <class Table>
void append(Table& table, const std::optional<Table>& loaded) {
    if (loaded) table.insert(table.end(), loaded->begin(), loaded->end());
}

lineData readLine(const xmlElement& row) {
    return {row.intAt(0), {row.intAt(1), row.intAt(2), row.intAt(3), row.intAt(4), row.intAt(5)}};
}

iconData readDrawTable(const xmlElement& row) {
    iconData table;
    for (size_t i = 0; i < iconData::kClassCount; ++i) {
        const size_t range = iconData::kClassCount + 2 * i;
        table.weight[i] = row.intAt(i);
        table.range[i] = {static_cast<float>(row.intAt(range)), static_cast<float>(row.intAt(range + 1))};
    }
    return table;
}

levelMessage readLayout(const xmlElement& row) {
    return {row.intAt(0), row.intAt(1), row.intAt(2), row.intAt(3), row.intAt(4), row.intAt(5)};
}

lineColor readColor(const xmlElement& row) {
    const auto byteAt = [&row](size_t i) { return static_cast<uint8_t>(row.intAt(i)); };
    return {byteAt(0), byteAt(1), byteAt(2)};
}

shopMes readPack(const xmlElement& row) {
    return {row.intAt(0), row.intAt(1), row.intAt(2), row.children[3].text, row.children[4].text, row.doubleAt(5)};
}

specialSaleInfo readOfferTier(const xmlElement& row) {
    return {row.doubleAt(0), row.doubleAt(1), row.doubleAt(2), row.intAt(3), row.intAt(4), Tools::str_to_int(row.key)};
}

bool isLineGroup(int group) {
    return group >= kShortestLineGroup && group <= kMaxReels;
}

}  // namespace

gameData* gameData::getInstance() {
    return &engine::service<gameData>();
}

void gameData::loadMachine(int machine) {
    loadPeiLvData("xml/levelPeilv.xml", machine);
    loadLevelGold("xml/levelPeiGold.xml");
    loadLevelIcon(fmt::format("xml/levelIcon_{}.xml", machine));
    loadLevelMes("xml/levelMes.xml");
    loadLines(fmt::format("xml/levelLine_{}.xml", machine));
    loadIconName("xml/iconName.xml", machine);
    loadLevelWinlv("xml/level12.xml", machine);
    loadDiffWinlv("xml/winLevel.xml", machine);
}

void gameData::loadPeiLvData(const std::string& file, int machine) {
    m_pays.clear();
    const auto table = xmlTable::load(file);
    if (!table) return;
    for (const xmlElement* group : table->groups(machine)) {
        for (const xmlElement& pay : group->children) {
            if (table->hasText(pay)) m_pays.emplace(pay.name, Tools::str_to_int(pay.text));
        }
    }
}

void gameData::loadLevelGold(const std::string& file) {
    replaceOrEmpty(m_betLadders, loadIntRows(file));
}

void gameData::loadLevelIcon(const std::string& file) {
    replaceOrEmpty(m_drawTables, loadRecords(file, 3 * iconData::kClassCount, readDrawTable, RecordGap::spoilsFile));
}

void gameData::loadLevelMes(const std::string& file) {
    replaceOrEmpty(m_layouts, loadRecords(file, 6, readLayout, RecordGap::spoilsFile));
}

void gameData::loadLines(const std::string& file) {
    m_lineGroups = {};
    const auto table = xmlTable::load(file);
    if (!table) return;
    for (const xmlElement& group : table->rows()) {
        const int number = Tools::str_to_int(group.key);
        if (!isLineGroup(number)) continue;
        readRecords(*table, group.children, 1 + kMaxReels, readLine, m_lineGroups[number - kShortestLineGroup]);
    }
}

void gameData::loadIconName(const std::string& file, int machine) {
    m_iconNames.clear();
    const auto table = xmlTable::load(file);
    if (!table) return;
    for (const xmlElement* group : table->groups(machine)) {
        if (!table->isCompleteList(*group)) continue;
        for (const xmlElement& name : group->children) m_iconNames.push_back(name.text);
    }
}

void gameData::loadLevelWinlv(const std::string& file, int machine) {
    replaceOrEmpty(m_winChances, loadFirstGroup(file, machine));
}

void gameData::loadDiffWinlv(const std::string& file, int machine) {
    replaceOrEmpty(m_difficulty, loadFirstGroup(file, machine));
}

int gameData::getPeiLvData(int count, int type) const {
    const auto pay = m_pays.find(fmt::format("a{}_{}", count, type));
    return pay == m_pays.end() ? 0 : pay->second;
}

const std::vector<int>& gameData::getLevelGold(int expLevel) const {
    return entry(m_betLadders, expLevel, "bet ladders");
}

const iconData& gameData::getIconData(int table) const {
    return entry(m_drawTables, table, "symbol-draw tables");
}

const levelMessage& gameData::getLevelMes(int machine) const {
    return entry(m_layouts, machine - 1, "machine layouts");
}

const std::vector<lineData>* gameData::getLinesData(int group) const {
    return &m_lineGroups[(isLineGroup(group) ? group : kMaxReels) - kShortestLineGroup];
}

std::string gameData::getIconName(int type) const {
    return entry(m_iconNames, type - 1, "symbol names");
}

int gameData::getLevelWinlv(int betIndex) const {
    return entry(m_winChances, betIndex, "win chances");
}

int gameData::getDiffWinlv(const std::string& key) const {
    int index = 0;
    for (const char* name : {"big", "normal", "easy"}) {
        if (key == name) return entry(m_difficulty, index, "difficulty values");
        ++index;
    }
    return 0;
}

void gameData::loadupLevelExp(const std::string& file) {
    const auto readLevel = [](const xmlElement& row) { return LevelRow{row.intAt(0), row.intAt(1), row.intAt(2)}; };
    append(m_levels, loadRecords<LevelRow>(file, 3, readLevel, RecordGap::spoilsFile));
}

void gameData::loadColor(const std::string& file) {
    append(m_colors, loadRecords(file, 3, readColor, RecordGap::spoilsFile));
}

void gameData::loadShopMes(const std::string& file) {
    const auto table = xmlTable::load(file);
    if (!table) return;
    for (const xmlElement& group : table->rows()) {
        if (group.key != "credits" && group.key != "gems") continue;
        readRecords(*table, group.children, 6, readPack, group.key == "credits" ? m_creditPacks : m_gemPacks);
    }
}

void gameData::loadWeightPeilv(const std::string& file) {
    const auto table = xmlTable::load(file);
    if (!table) return;
    for (const xmlElement& record : table->rows()) {
        if (!table->isComplete(record, weightaddpeilv.size())) continue;
        for (size_t i = 0; i < weightaddpeilv.size(); ++i) weightaddpeilv[i] = record.intAt(i);
    }
}

void gameData::loadSpecialSale(const std::string& file) {
    replaceOrKeep(m_offerTiers, loadRecords(file, 5, readOfferTier, RecordGap::skipsRecord));
}

int gameData::getLevelExp(int expLevel) const {
    return entry(m_levels, expLevel, "levels").exp;
}

int gameData::getLevelUpGold(int expLevel) const {
    return entry(m_levels, expLevel, "levels").reward;
}

int gameData::getLevelTimeGold(int expLevel) const {
    return entry(m_levels, expLevel, "levels").hourlyBonus;
}

lineColor gameData::getColor(int index) const {
    return entry(m_colors, index, "line colours");
}

const shopMes& gameData::getShopCredits(int index) const {
    return entry(m_creditPacks, index, "credit packs");
}

const shopMes& gameData::getShopGems(int index) const {
    return entry(m_gemPacks, index, "gem packs");
}

specialSaleInfo gameData::getSpecialSale(double payMaxValue) const {
    specialSaleInfo reached;
    for (const specialSaleInfo& tier : m_offerTiers) {
        if (tier.payTier <= payMaxValue) reached = tier;
    }
    return reached;
}

void gameData::loadSGame5Cfg(const std::string& file) {
    replaceOrEmpty(m_pairFinderRows, loadIntRows(file));
}

void gameData::loadSGame6Cfg(const std::string& file) {
    replaceOrEmpty(m_prizes6, loadPrizes(file));
}

void gameData::loadSGame10Cfg(const std::string& file) {
    replaceOrKeep(m_prizes10, loadPrizes(file));
}

void gameData::loadSGame11Cfg(const std::string& file) {
    replaceOrKeep(m_prizes11, loadPrizes(file));
}

void gameData::loadSlotsGameCfg(const std::string& file) {
    replaceOrKeep(m_digitBonusRows, loadIntRows(file));
}

const std::vector<int>& gameData::getSGame5Cfg(int number) const {
    return entry(m_pairFinderRows, number - 1, "pair finder rows");
}

sgCfg gameData::getCfg6(int number) const {
    return entry(m_prizes6, number - 1, "prizes");
}

sgCfg gameData::getCfg10(int index) const {
    return entry(m_prizes10, index, "prizes");
}

sgCfg gameData::getCfg11(int index) const {
    return entry(m_prizes11, index, "prizes");
}

const std::vector<int>& gameData::getSlotsGameCfg(int index) const {
    return entry(m_digitBonusRows, index, "digit weight rows");
}
