/*
 * Turns the game's XML files into typed tables and hands out their entries by number. A load
 * parses the file with xmlTable, lets a small read function take the values of each record in
 * order through xmlRecord, and gives up the whole result when finish() rejects a record. What a
 * failed load does to the old table depends on the helper: replaceOrEmpty clears it, replaceOrKeep
 * and append leave it alone. Look-ups by index go through entry(), so a getter called before its
 * loader yields zeros or empty values. The machine tables describe whichever machine was loaded
 * last.
 */
#include "shell/gameData.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "shell/Tools.h"
#include "shell/xmlTable.h"

namespace {

constexpr int kShortestLineGroup = 2;
constexpr size_t kDifficultyValues = 3;   // Big, normal, easy.
constexpr size_t kPairFinderValues = 11;  // Five prizes, a spare value, five weights.
constexpr size_t kDigitWeights = 10;      // One for each digit.

// The reference points into the table itself, so a caller must not hold it across a later load of
// that table.
template <class Record>
const Record& entry(const std::vector<Record>& table, int index, const char* tableName) {
    if (index >= 0 && index < std::ssize(table)) return table[index];
    engine::logLine("no entry %d among the %zu %s", index, table.size(), tableName);
    // Static, so the reference outlives the call. There is one for each record type: 0 for int, an
    // empty list for a vector.
    static const Record kEmpty{};
    return kEmpty;
}

// Whether the records of a table may name their place, as the levels do by their id.
enum class Places { unnamed, named };

// Every record of the elements, or nothing when one of them is spoiled. `read` takes the values of one record.
template <class Read, class Record = std::invoke_result_t<Read&, xmlRecord&>>
std::optional<std::vector<Record>> readRecords(const xmlTable& table, const std::vector<xmlElement>& elements,
                                               Read read, Places places = Places::unnamed) {
    std::vector<Record> records;
    for (const xmlElement& element : elements) {
        xmlRecord values(table, element);
        // Called before the record is added, so the size is the place it is about to take: 0 for
        // the first.
        if (places == Places::named) values.standsAt(records.size());
        records.push_back(read(values));
        // Leaving here also drops the good records read so far, because later ones would otherwise
        // move up and answer to the wrong index.
        if (!values.finish()) return std::nullopt;
    }
    return records;
}

// Nothing when the file does not parse or a record of it is spoiled.
template <class Read, class Record = std::invoke_result_t<Read&, xmlRecord&>>
std::optional<std::vector<Record>> loadRecords(const std::string& file, Read read, Places places = Places::unnamed) {
    const auto table = xmlTable::load(file);
    if (!table) return std::nullopt;
    return readRecords(*table, table->rows(), read, places);
}

// Each row a list of counts, at least `fewest` long.
std::optional<std::vector<std::vector<int>>> loadCountRows(const std::string& file, size_t fewest,
                                                           Places places = Places::unnamed) {
    return loadRecords(
        file, [fewest](xmlRecord& values) { return values.counts(fewest); }, places);
}

std::optional<std::vector<int>> loadFirstGroup(const std::string& file, int machine, size_t fewest) {
    const auto table = xmlTable::load(file);
    if (!table) return std::nullopt;
    const auto groups = table->groups(machine);
    if (groups.empty()) return std::nullopt;
    // Just the first group of the machine is read, unlike the pays and symbol names, which gather
    // all its groups.
    xmlRecord values(*table, *groups.front());
    std::vector<int> counts = values.counts(fewest);
    if (!values.finish()) return std::nullopt;
    return counts;
}

sgCfg readPrize(xmlRecord& values) {
    return {values.count(), values.count()};
}

std::optional<std::vector<sgCfg>> loadPrizes(const std::string& file) {
    return loadRecords(file, readPrize);
}

template <class Table>
void replaceOrEmpty(Table& table, std::optional<Table> loaded) {
    // After a failed load nothing of the previous machine or file is left to be mistaken for the
    // new one.
    table = std::move(loaded).value_or(Table{});
}

template <class Table>
void replaceOrKeep(Table& table, std::optional<Table> loaded) {
    // An empty but well-formed file still replaces the table; a failed load alone keeps the old
    // one.
    if (loaded) table = std::move(*loaded);
}

template <class Table>
void append(Table& table, const std::optional<Table>& loaded) {
    if (loaded) table.insert(table.end(), loaded->begin(), loaded->end());
}

// Braced lists read their values from left to right.
lineData readLine(xmlRecord& values) {
    return {values.integer(),
            {values.integer(), values.integer(), values.integer(), values.integer(), values.integer()}};
}

iconData readDrawTable(xmlRecord& values) {
    iconData table;
    // All eight weights come first, then eight pairs of lowest and highest type, which makes 24
    // values a record.
    for (int& weight : table.weight) weight = values.count();
    for (iconData::Range& range : table.range) {
        range.x = static_cast<float>(values.count());
        range.y = static_cast<float>(values.count());
    }
    return table;
}

levelMessage readLayout(xmlRecord& values) {
    // Each field takes the next value of the file, so reordering the fields of levelMessage would
    // change what is read into them.
    return {values.count(), values.count(), values.count(), values.count(), values.count(), values.count()};
}

lineColor readColor(xmlRecord& values) {
    const auto byte = [&values] { return static_cast<uint8_t>(values.integer()); };
    return {byte(), byte(), byte()};
}

shopMes readPack(xmlRecord& values) {
    return {values.count(), values.count(), values.count(), values.text(), values.text(), values.decimal()};
}

specialSaleInfo readOfferTier(xmlRecord& values) {
    return {values.decimal(), values.decimal(), values.decimal(), values.count(), values.count(), values.keyCount()};
}

std::array<int, kTuningValueCount> readTuning(xmlRecord& values) {
    std::array<int, kTuningValueCount> tuning{};
    for (int& value : tuning) value = values.integer();
    return tuning;
}

bool isLineGroup(int group) {
    return group >= kShortestLineGroup && group <= kMaxReels;
}

}  // namespace

gameData* gameData::getInstance() {
    return &engine::service<gameData>();
}

// The draw tables and lines have a file for each machine, such as xml/levelIcon_3.xml. Pays,
// symbol names, win chances and difficulty are picked by machine number from shared files. The bet
// ladders and layouts are the same for all machines.
void gameData::loadMachine(int machine) {
    loadPeiLvData(kPaysFile, machine);
    loadLevelGold("xml/levelPeiGold.xml");
    loadLevelIcon(fmt::format("xml/levelIcon_{}.xml", machine));
    loadLevelMes("xml/levelMes.xml");
    loadLines(fmt::format("xml/levelLine_{}.xml", machine));
    loadIconName(kIconNameFile, machine);
    loadLevelWinlv(kWinChanceFile, machine);
    loadDiffWinlv(kWinShareFile, machine);
}

void gameData::loadPeiLvData(const std::string& file, int machine) {
    // Cleared before anything can fail, so an early return leaves no pays of another machine. The
    // new ones are collected aside for the same reason: a spoiled group must not leave half a
    // table.
    m_pays.clear();
    const auto table = xmlTable::load(file);
    if (!table) return;
    std::map<std::string, int> pays;
    for (const xmlElement* group : table->groups(machine)) {
        xmlRecord values(*table, *group);
        // The element's name is the key that findPeiLvData() builds. When a name comes twice the
        // first pay stays, but the value of the second is still read, which keeps the reader in
        // step with the elements.
        for (const xmlElement& pay : group->children) pays.emplace(pay.name, values.count());
        if (!values.finish()) return;
    }
    m_pays = std::move(pays);
}

void gameData::loadLevelGold(const std::string& file) {
    // The place of a ladder in the file is the experience level it belongs to, hence the named
    // places.
    replaceOrEmpty(m_betLadders, loadCountRows(file, 1, Places::named));
}

void gameData::loadLevelIcon(const std::string& file) {
    replaceOrEmpty(m_drawTables, loadRecords(file, readDrawTable));
}

void gameData::loadLevelMes(const std::string& file) {
    replaceOrEmpty(m_layouts, loadRecords(file, readLayout));
}

void gameData::loadLines(const std::string& file) {
    m_lineGroups = {};
    const auto table = xmlTable::load(file);
    if (!table) return;
    decltype(m_lineGroups) groups;
    for (const xmlElement& group : table->rows()) {
        // A key that is not a number becomes 0, which is no line group, so the element is skipped
        // without spoiling the file.
        const int number = Tools::parse_int(group.key).value_or(0);
        if (!isLineGroup(number)) continue;
        // Line i of one group goes with line i of the others, so one spoiled line spoils them all.
        auto lines = readRecords(*table, group.children, readLine);
        // The member was emptied above, so all four groups stay empty.
        if (!lines) return;
        // Group 2 goes to slot 0 and group 5 to slot 3. Elements with the same number are joined
        // in file order.
        std::vector<lineData>& into = groups[number - kShortestLineGroup];
        into.insert(into.end(), lines->begin(), lines->end());
    }
    m_lineGroups = std::move(groups);
}

void gameData::loadIconName(const std::string& file, int machine) {
    m_iconNames.clear();
    const auto table = xmlTable::load(file);
    if (!table) return;
    std::vector<std::string> names;
    for (const xmlElement* group : table->groups(machine)) {
        xmlRecord values(*table, *group);
        // The children are used for their number alone; the texts come from the reader in order.
        for (size_t index = 0; index < group->children.size(); ++index) names.push_back(values.text());
        if (!values.finish()) return;
    }
    m_iconNames = std::move(names);
}

void gameData::loadLevelWinlv(const std::string& file, int machine) {
    replaceOrEmpty(m_winChances, loadFirstGroup(file, machine, 1));
}

void gameData::loadDiffWinlv(const std::string& file, int machine) {
    replaceOrEmpty(m_difficulty, loadFirstGroup(file, machine, kDifficultyValues));
}

int gameData::getPeiLvData(int count, int type) const {
    return findPeiLvData(count, type).value_or(0);
}

std::optional<int> gameData::findPeiLvData(int count, int type) const {
    // Three symbols of type 7 are looked up as "a3_7".
    const auto pay = m_pays.find(fmt::format("a{}_{}", count, type));
    if (pay == m_pays.end()) return std::nullopt;
    return pay->second;
}

const std::vector<int>& gameData::getLevelGold(int expLevel) const {
    return entry(m_betLadders, expLevel, "bet ladders");
}

const iconData& gameData::getIconData(int table) const {
    return entry(m_drawTables, table, "symbol-draw tables");
}

const levelMessage& gameData::getLevelMes(int machine) const {
    // Machine 1 is entry 0. Machine 0 becomes index -1, which entry() logs and answers with an
    // all-zero layout.
    return entry(m_layouts, machine - 1, "machine layouts");
}

const std::vector<lineData>* gameData::getLinesData(int group) const {
    // Group 3 gives slot 1, while 7 is no group and falls back to 5, slot 3. The pointer is to a
    // member list, so it stays valid after a reload but then shows the new machine's lines.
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
    // The names must stand in the order of the values in the file, since the position found here
    // is the index. An unknown key gives 0 without a log line.
    for (const char* name : {"big", "normal", "easy"}) {
        if (key == name) return entry(m_difficulty, index, "difficulty values");
        ++index;
    }
    return 0;
}

void gameData::loadupLevelExp(const std::string& file) {
    // LevelRow is private to gameData, so its reader is a lambda inside a member and not a
    // function beside the others.
    const auto readLevel = [](xmlRecord& values) { return LevelRow{values.count(), values.count(), values.count()}; };
    append(m_levels, loadRecords(file, readLevel, Places::named));
}

void gameData::loadColor(const std::string& file) {
    append(m_colors, loadRecords(file, readColor));
}

void gameData::loadShopMes(const std::string& file) {
    const auto table = xmlTable::load(file);
    if (!table) return;
    // A pack is bought by its place, so the shop takes both kinds whole or none.
    std::vector<shopMes> credits;
    // Both lists are filled aside and reach the members after the last group has been read.
    std::vector<shopMes> gems;
    for (const xmlElement& group : table->rows()) {
        if (group.key != "credits" && group.key != "gems") continue;
        const auto packs = readRecords(*table, group.children, readPack);
        if (!packs) return;
        std::vector<shopMes>& into = group.key == "credits" ? credits : gems;
        into.insert(into.end(), packs->begin(), packs->end());
    }
    // append() deduces the table type from both arguments, so a bare vector would not compile
    // here.
    append(m_creditPacks, std::optional{std::move(credits)});
    append(m_gemPacks, std::optional{std::move(gems)});
}

void gameData::loadWeightPeilv(const std::string& file) {
    // The last record is the one that counts.
    const auto records = loadRecords(file, readTuning);
    // A spoiled or empty file leaves the tuning as it was, which is all zeros before the first
    // good load.
    if (records && !records->empty()) weightaddpeilv = records->back();
}

void gameData::loadSpecialSale(const std::string& file) {
    replaceOrKeep(m_offerTiers, loadRecords(file, readOfferTier));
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

// The scan runs to the end and the last match wins, so the tiers must rise in the file. With pay
// tiers 0, 5 and 20, a value of 7 gives the second one.
specialSaleInfo gameData::getSpecialSale(double payMaxValue) const {
    specialSaleInfo reached;
    for (const specialSaleInfo& tier : m_offerTiers) {
        if (tier.payTier <= payMaxValue) reached = tier;
    }
    return reached;
}

void gameData::loadSGame5Cfg(const std::string& file) {
    replaceOrEmpty(m_pairFinderRows, loadCountRows(file, kPairFinderValues));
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
    // A row shorter than ten weights spoils the file, and the rows loaded earlier stay in use.
    replaceOrKeep(m_digitBonusRows, loadCountRows(file, kDigitWeights));
}

const std::vector<int>& gameData::getSGame5Cfg(int number) const {
    // Row 1 is entry 0. The prizes of getCfg10() and getCfg11() below are not shifted like this.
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
