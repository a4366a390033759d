/*
 * Checks how gameData reads its XML tables and what it does with bad ones. The helpers build
 * records and groups as text, the fixture writes them to a file, a loader takes it in, and the
 * getters show what was kept. A bad record makes a loader refuse the whole file, after which some
 * tables are empty and others keep their former contents. Complaints are checked through captured
 * log lines, whose line numbers rely on each record ending in a line break.
 */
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
    // The attribute is called "any" because the loaders go by its place and not by its name. The
    // remark checks that comments are not taken for values.
    std::string xml = fmt::format("<r any='{}'><!-- a remark -->", key);
    std::istringstream words(values);
    for (std::string word; words >> word;) xml += word == "_" ? "<v/>" : "<v>" + word + "</v>";
    return xml + "</r>\n";
}

std::string group(const std::string& key, const std::string& records) {
    return fmt::format("<g id='{}'>{}</g>\n", key, records);
}

// Ends in a blank, so that more words can be appended directly. A count of 0 gives an empty text.
std::string repeated(const std::string& value, int count) {
    std::string values;
    while (count-- > 0) values += value + " ";
    return values;
}

// Fixture for the table tests. BareEngine is a base class and so is constructed before the log and
// the tables, which are members. file() writes to the same name every time, so a file has to be
// loaded before the next one is written.
class Tables : public testing::Test, public BareEngine {
protected:
    std::string file(const std::string& rows) { return folder.write("table.xml", "<root>" + rows + "</root>"); }

    LogCapture log;
    gameData& tables = *gameData::getInstance();
};

TEST_F(Tables, GroupsArePickedByTheirFirstAttribute) {
    // Both groups marked "2" are read and the one marked "1" is passed over. Where a name comes
    // twice the first value stands, so a5_3 stays 40, while a3_10 is added from the later group.
    tables.loadPeiLvData(file(group("2", "<a5_3>40</a5_3>") + group("1", "<a4_3>9</a4_3>") +
                              group("2", "<a5_3>1</a5_3><a3_10> 12 </a3_10>")),
                         2);
    EXPECT_EQ(tables.getPeiLvData(5, 3), 40);
    EXPECT_EQ(tables.getPeiLvData(3, 10), 12);
    EXPECT_EQ(tables.getPeiLvData(4, 3), 0);

    // Of the two records marked "2" the first is used. An unknown word gives 0 without a
    // complaint.
    tables.loadDiffWinlv(file(record("1 1 1", "1") + record("5 30 60", "2") + record("9 9 9", "2")), 2);
    EXPECT_EQ(tables.getDiffWinlv("big"), 5);
    EXPECT_EQ(tables.getDiffWinlv("easy"), 60);
    EXPECT_EQ(tables.getDiffWinlv("hard"), 0);

    // Asking for 6 gives the line of group "5", not the one marked "6", whose rows are all 3. The
    // first value of a record is the line's id and the other five are its rows.
    tables.loadLines(file(group("6", record("1 3 3 3 3 3")) + group("5", record("1 1 2 3 2 1")) +
                          group("3", record("1 1 2 3 -2 -1"))));
    ASSERT_EQ(tables.getLinesData(6)->size(), 1u);
    EXPECT_THAT(tables.getLinesData(6)->front().rows, ElementsAre(1, 2, 3, 2, 1));
    EXPECT_THAT(tables.getLinesData(3)->front().rows, ElementsAre(1, 2, 3, -2, -1));

    // Group names are matched by case, so the record under "Credits" does not become the first
    // pack.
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
    // A tier is reached at exactly its first value, so 5 gives the second one. Below the lowest
    // tier the answer is an empty record with id 0.
    for (const auto& [paid, id] : {std::pair{-1.0, 0}, {4.99, 1}, {5, 2}, {100, 3}}) {
        EXPECT_EQ(tables.getSpecialSale(paid).id, id) << paid;
    }
}

// Tables are read by place: leaving out a record, or a value, would hand its place, and so its level, machine, line,
// pack or digit, to the next one. A value that is no whole number in range is as bad as none.
TEST_F(Tables, ARecordThatIsShortBlankOrNotANumberSpoilsTheWholeTable) {
    const auto firstOf = [](const std::vector<int>& row) { return row.empty() ? 0 : row.front(); };
    // For tables asked for a single value: any further place counts as empty, so that the loop
    // below can treat them like the rest.
    const auto onlyOne = [](int i, int value) { return i == 0 ? value : 0; };
    // One loader and what is needed to test it. values is the length of its records, and valueAt
    // reads a value of the record at a place counted from 0. keepsWhatItHad tells whether a
    // refused file leaves the former table or an empty one. groupKey is null where records stand
    // directly below the root.
    struct Case {
        const char* name;
        int values;
        void (gameData::*load)(const std::string&);
        std::function<int(int)> valueAt;
        bool keepsWhatItHad;
        const char* groupKey = nullptr;
        int wholeNumberAt = -1;  // A value that must be a whole number; from the end when negative.
    };
    // Getters that count from 1 are given i + 1, so that place 0 means the first record
    // throughout. Packs are spoiled at their first value, because their last is a price, for which
    // 1.5 would be valid.
    const Case cases[] = {
        {"layouts", 6, &gameData::loadLevelMes, [&](int i) { return tables.getLevelLine(i + 1); }, false},
        {"draw tables", 24, &gameData::loadLevelIcon, [&](int i) { return tables.getIconData(i).weight[0]; }, false},
        {"bet ladders", 1, &gameData::loadLevelGold, [&](int i) { return firstOf(tables.getLevelGold(i)); }, false},
        {"pair finder", 11, &gameData::loadSGame5Cfg, [&](int i) { return firstOf(tables.getSGame5Cfg(i + 1)); },
         false},
        {"prizes", 2, &gameData::loadSGame6Cfg, [&](int i) { return tables.getCfg6(i + 1).first; }, false},
        {"lines", 6, &gameData::loadLines,
         [&](int i) { return i < std::ssize(*tables.getLinesData(5)) ? tables.getLinesData(5)->at(i).id : 0; }, false,
         "5"},
        {"levels", 3, &gameData::loadupLevelExp, [&](int i) { return tables.getLevelExp(i); }, true},
        {"colours", 3, &gameData::loadColor,
         [&](int i) { return i < tables.getColorCount() ? tables.getColor(i).r : 0; }, true},
        {"digit rows", 10, &gameData::loadSlotsGameCfg, [&](int i) { return firstOf(tables.getSlotsGameCfg(i)); },
         true},
        {"flowers", 2, &gameData::loadSGame10Cfg, [&](int i) { return tables.getCfg10(i).first; }, true},
        {"packs", 6, &gameData::loadShopMes,
         [&](int i) { return i < tables.getShopGemCount() ? tables.getShopGems(i).baseAmount : 0; }, true, "gems", 0},
        {"offers", 5, &gameData::loadSpecialSale, [&](int i) { return onlyOne(i, tables.getSpecialSale(100).credits); },
         true},
        {"tuning", 38, &gameData::loadWeightPeilv, [&](int i) { return onlyOne(i, tables.weightaddpeilv[0]); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto load = [&](const std::string& records) {
            std::invoke(c.load, tables, file(c.groupKey ? group(c.groupKey, records) : records));
        };
        // A table of sevens goes in first, so that a table kept (7), an emptied one (0) and a
        // partly loaded one (8) can be told apart.
        load(record(repeated("7", c.values)));
        const LogCapture lines;
        // -1 means the last value: with 24 values it becomes place 23.
        const int at = c.wholeNumberAt < 0 ? c.values + c.wholeNumberAt : c.wholeNumberAt;
        // Puts one value among eights. With an empty text the record is one value short; with "_"
        // it has the right length but a blank in it.
        const auto replaced = [&](const std::string& value) {
            return repeated("8", at) + value + " " + repeated("8", c.values - at - 1);
        };
        const std::string spoiled[] = {replaced(""), replaced("_"), replaced("two"), replaced("1.5"),
                                       replaced("99999999999")};
        for (const std::string& values : spoiled) {
            SCOPED_TRACE(values);
            // The bad record stands between two good ones. If it were merely skipped, the 9 would
            // move up to place 1, where 0 is expected.
            load(record(repeated("8", c.values), "0") + record(values, "1") + record(replaced("9"), "2"));
            EXPECT_EQ(c.valueAt(0), c.keepsWhatItHad ? 7 : 0);
            EXPECT_EQ(c.valueAt(1), 0);
        }
        EXPECT_EQ(lines.count("table.xml:2: "), std::ssize(spoiled));
        EXPECT_EQ(lines.count("nothing of the file is taken"), std::ssize(spoiled));
    }
}

// The levels name their place: a level left out must not hand its needs, rewards and bets to the one below it.
TEST_F(Tables, ALevelInAnotherPlaceThanItsNumberSpoilsTheLevels) {
    tables.loadLevelGold(file(record("50 100", "0") + record("60", "") + record("70 140", "2")));
    EXPECT_THAT(tables.getLevelGold(2), ElementsAre(70, 140)) << "a level may leave its number out";
    tables.loadupLevelExp(file(record("400 0 11000", "0") + record("1400 1300 12000", "") + record("3300 1 1", "2")));
    EXPECT_EQ(tables.getLevelTimeGold(2), 1);
    EXPECT_THAT(log.lines(), ElementsAre());

    // The record marked "2" now stands in place 1. This loader empties its table on refusal, so
    // the good levels from above are gone too.
    tables.loadLevelGold(file(record("50 100", "0") + record("70 140", "2")));
    EXPECT_TRUE(tables.getLevelGold(1).empty());
    // loadupLevelExp keeps the former table when it refuses a file, so the shared instance would
    // still answer with the levels loaded above.
    gameData fresh;
    fresh.loadupLevelExp(file(record("400 0 11000", "0") + record("3300 1700 12000", "2")));
    EXPECT_EQ(fresh.getLevelTimeGold(1), 0);
    EXPECT_EQ(log.count("table.xml:2: <r> \"2\" stands in place 1, so nothing of the file is taken"), 2);
}

// Counts are never negative; a few values, such as the tuning and the rows of a line, may be.
TEST_F(Tables, ACountMayNotBeNegative) {
    tables.loadLines(file(group("5", record("1 -1 1 1 -1 -1"))));
    EXPECT_THAT(tables.getLinesData(5)->at(0).rows, ElementsAre(-1, 1, 1, -1, -1));
    tables.loadWeightPeilv(file(record(repeated("-3", 38))));
    EXPECT_EQ(tables.weightaddpeilv[37], -3);

    const LogCapture lines;
    tables.loadLevelGold(file(record("50 -100")));
    // The value for 3 and 1 is fine, but the negative one beside it spoils the file.
    // findPeiLvData() is asked because it tells a missing value from a 0.
    tables.loadPeiLvData(file(group("1", "<a3_1>2</a3_1><a4_1>-5</a4_1>")), 1);
    // Here the record's own number is negative and its values are not, which gives a complaint
    // with a different text.
    tables.loadSpecialSale(file(record("0 1 2 100 50", "-1")));
    EXPECT_EQ(tables.getLevelGold(0).size(), 0u);
    EXPECT_EQ(tables.findPeiLvData(3, 1), std::nullopt);
    EXPECT_EQ(tables.getSpecialSale(0).credits, 0);
    EXPECT_EQ(lines.count("not a whole number of 0 or more"), 2);
    EXPECT_EQ(lines.count("has \"-1\" for its number"), 1);
}

TEST_F(Tables, AFileThatDoesNotParseEmptiesSomeTablesAndKeepsOthers) {
    const std::string prizes = file(record("2 60") + record("5 40"));
    // Loading twice must replace the table, not append to it: the length stays 2.
    for (int load = 0; load < 2; ++load) {
        tables.loadSGame6Cfg(prizes);
        tables.loadSGame10Cfg(prizes);
    }
    // The same first record is number 1 in one table and number 0 in the other.
    EXPECT_EQ(tables.getSg6cfgLen(), 2);
    EXPECT_EQ(tables.getCfg6(1).first, tables.getCfg10(0).first);

    // An empty file, one with unclosed elements and one without a root element. The missing file
    // is loaded second, so the first log line is about the broken one.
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
    // No such table was loaded in this test, so these two lookups are reported like the two rows
    // out of range above, which makes four.
    EXPECT_EQ(tables.getLevelRow(2), 0);
    EXPECT_EQ(tables.getIconName(1), "");
    EXPECT_EQ(tables.getDiffWinlv("easy"), 0);
    EXPECT_EQ(log.count("no entry"), 4);
}

}  // namespace
