#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "shell/gameData.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// record("1 2") gives <r><v>1</v><v>2</v></r>. A "_" is a value without text.
std::string record(const std::string& values, const std::string& key = "0") {
    std::string xml = fmt::format("<r any='{}'><!-- a remark -->", key);
    std::istringstream words(values);
    for (std::string word; words >> word;) xml += word == "_" ? "<v/>" : "<v>" + word + "</v>";
    return xml + "</r>\n";
}

std::string group(const std::string& key, const std::string& records) {
    return fmt::format("<g id='{}'>{}</g>\n", key, records);
}

std::string repeated(const std::string& value, int count) {
    std::string values;
    while (count-- > 0) values += value + " ";
    return values;
}

class Tables : public testing::Test, public BareEngine {
protected:
    std::string file(const std::string& rows) { return folder.write("table.xml", "<root>" + rows + "</root>"); }

    LogCapture log;
    gameData& tables = *gameData::getInstance();
};

TEST_F(Tables, GroupsArePickedByTheirFirstAttribute) {
    tables.loadPeiLvData(file(group("2", "<a5_3>40</a5_3>") + group("1", "<a4_3>9</a4_3>") +
                              group("2", "<a5_3>1</a5_3><a3_10>12abc</a3_10>")),
                         2);
    EXPECT_EQ(tables.getPeiLvData(5, 3), 40);
    EXPECT_EQ(tables.getPeiLvData(3, 10), 12);
    EXPECT_EQ(tables.getPeiLvData(4, 3), 0);

    tables.loadDiffWinlv(file(record("1 1 1", "1") + record("5 30 60", "2") + record("9 9 9", "2")), 2);
    EXPECT_EQ(tables.getDiffWinlv("big"), 5);
    EXPECT_EQ(tables.getDiffWinlv("easy"), 60);
    EXPECT_EQ(tables.getDiffWinlv("hard"), 0);

    tables.loadLines(file(group("6", record("1 3 3 3 3 3")) + group("5", record("1 1 2 3 2 1")) +
                          group("3", record("1 1 2 3 -2 -1"))));
    ASSERT_EQ(tables.getLinesData(6)->size(), 1u);
    EXPECT_THAT(tables.getLinesData(6)->front().rows, ElementsAre(1, 2, 3, 2, 1));
    EXPECT_THAT(tables.getLinesData(3)->front().rows, ElementsAre(1, 2, 3, -2, -1));

    tables.loadShopMes(
        file(group("Credits", record("1 1 1 a a 1")) + group("credits", record("10 15 2 pile 50% 4.99"))));
    EXPECT_EQ(tables.getShopCredits(0).amount, 15);
    EXPECT_EQ(tables.getShopCredits(0).caption, "50%");
    EXPECT_EQ(tables.getShopCredits(0).price, 4.99);
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(Tables, TheOfferIsTheHighestTierReached) {
    tables.loadSpecialSale(
        file(record("0 1 2 100 50", "1") + record("5 1 2 200 50", "2") + record("20 1 2 300 50", "3")));
    for (const auto& [paid, id] : {std::pair{-1.0, 0}, {4.99, 1}, {5, 2}, {100, 3}}) {
        EXPECT_EQ(tables.getSpecialSale(paid).id, id) << paid;
    }
}

TEST_F(Tables, AShortOrBlankRecordIsReportedAndSkippedWhereRecordsStandAlone) {
    struct Case {
        const char* name;
        int values;
        void (gameData::*load)(const std::string&);
        std::function<int()> firstValue;
        const char* groupKey = nullptr;
    };
    const Case cases[] = {
        {"offers", 5, &gameData::loadSpecialSale, [&] { return tables.getSpecialSale(9).credits; }},
        {"tuning", 38, &gameData::loadWeightPeilv, [&] { return tables.weightaddpeilv[0]; }},
        {"prizes", 2, &gameData::loadSGame6Cfg, [&] { return tables.getCfg6(1).first; }},
        {"lines", 6, &gameData::loadLines, [&] { return tables.getLinesData(5)->at(0).rows[0]; }, "5"},
        {"packs", 6, &gameData::loadShopMes, [&] { return tables.getShopGems(0).amount; }, "gems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogCapture lines;
        const std::string allButOne = repeated("1", c.values - 1);
        const std::string records = record(allButOne) + record(repeated("7", c.values)) + record(allButOne + "_");
        std::invoke(c.load, tables, file(c.groupKey ? group(c.groupKey, records) : records));
        EXPECT_EQ(c.firstValue(), 7);
        EXPECT_THAT(lines.lines(), ElementsAre(HasSubstr("table.xml:1"), HasSubstr("table.xml:3")));
    }
}

// Leaving out a record would hand its place, and so its level, machine or digit, to the next one.
TEST_F(Tables, AShortOrBlankRecordSpoilsATableReadByPlace) {
    const auto firstOf = [](const std::vector<int>& row) { return row.empty() ? 0 : row.front(); };
    struct Case {
        const char* name;
        int values;
        void (gameData::*load)(const std::string&);
        std::function<int(int)> valueAt;
        bool keepsWhatItHad;
    };
    const Case cases[] = {
        {"layouts", 6, &gameData::loadLevelMes, [&](int i) { return tables.getLevelLine(i + 1); }, false},
        {"draw tables", 24, &gameData::loadLevelIcon, [&](int i) { return tables.getIconData(i).weight[0]; }, false},
        {"bet ladders", 1, &gameData::loadLevelGold, [&](int i) { return firstOf(tables.getLevelGold(i)); }, false},
        {"pair finder", 1, &gameData::loadSGame5Cfg, [&](int i) { return firstOf(tables.getSGame5Cfg(i + 1)); }, false},
        {"levels", 3, &gameData::loadupLevelExp, [&](int i) { return tables.getLevelExp(i); }, true},
        {"colours", 3, &gameData::loadColor,
         [&](int i) { return i < tables.getColorCount() ? tables.getColor(i).r : 0; }, true},
        {"digit rows", 1, &gameData::loadSlotsGameCfg, [&](int i) { return firstOf(tables.getSlotsGameCfg(i)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::invoke(c.load, tables, file(record(repeated("7", c.values))));
        const LogCapture lines;
        const std::string gap = repeated("8", c.values - 1);
        for (const std::string& spoiled : {gap, gap + "_"}) {
            std::invoke(c.load, tables, file(record(repeated("8", c.values)) + record(spoiled) + record(gap + "9")));
            EXPECT_EQ(c.valueAt(0), c.keepsWhatItHad ? 7 : 0);
            EXPECT_EQ(c.valueAt(1), 0);
        }
        EXPECT_EQ(lines.count("table.xml:2: "), 2);
        EXPECT_EQ(lines.count("nothing of the file is taken"), 2);
    }
}

TEST_F(Tables, AFileThatDoesNotParseEmptiesSomeTablesAndKeepsOthers) {
    const std::string prizes = file(record("2 60") + record("5 40"));
    for (int load = 0; load < 2; ++load) {
        tables.loadSGame6Cfg(prizes);
        tables.loadSGame10Cfg(prizes);
    }
    EXPECT_EQ(tables.getSg6cfgLen(), 2);
    EXPECT_EQ(tables.getCfg6(1).first, tables.getCfg10(0).first);

    for (const char* broken : {"", "<root><r>", "<!-- only a remark -->"}) {
        const LogCapture lines;
        tables.loadSGame6Cfg(folder.write("broken.xml", broken));
        tables.loadSGame10Cfg("missing.xml");
        EXPECT_THAT(lines.lines().at(0), AllOf(HasSubstr("errorid: "), HasSubstr("broken.xml")));
        EXPECT_EQ(tables.getSg6cfgLen(), 0);
        EXPECT_EQ(tables.getSg10cfgLen(), 2);
    }
}

TEST_F(Tables, AnIndexOutsideATableIsReportedAndGivesAnEmptyRecord) {
    tables.loadLevelMes(file(record("5 3 11 0 25 5")));
    EXPECT_EQ(tables.getLevelRow(1), 3);
    EXPECT_EQ(tables.getLevelRow(0), 0);
    EXPECT_EQ(tables.getLevelRow(2), 0);
    EXPECT_EQ(tables.getIconName(1), "");
    EXPECT_EQ(tables.getDiffWinlv("easy"), 0);
    EXPECT_EQ(log.count("no entry"), 4);
}

}  // namespace
