/*
 * Runs the record layer on a real SQLite file and checks both its return values and the rows that
 * are left. SetUp() makes the table through a second connection, the tests then work through `db`,
 * and records() reads the whole table back. The callback onAnswer() notes how many rows an answer
 * has.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "ZYLILE/storage/ZYL_DB.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;

namespace {

// The space and the backticks make the name valid in SQL only when it is quoted.
constexpr const char* kTable = "high `scores`";

class Database : public testing::Test, public LogCapture, public BareEngine {
public:
    // Public, because the test classes derive from this one and could not form &Database::onAnswer
    // if it were protected.
    void onAnswer(ZYL_DB::ResultSet* rows) { answers.push_back(rows->getRows()); }

protected:
    // The record layer cannot make tables, so the file is filled behind its back.
    void SetUp() override {
        ASSERT_TRUE(db.open("game.db", ""));
        sqlite3* raw = nullptr;
        sqlite3_open(ZYL_IO::file_get_cfgPath("game.db").c_str(), &raw);
        // SQLite keeps '4x2' as text even in an integer column, since it is not a number. The
        // unique names let an update of all rows fail.
        const char* sql = R"(create table "high `scores`" (name text unique, "order" integer);
                             insert into "high `scores`" values ('Ann', 42), ('Bob', null), ('Cy', '4x2'))";
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }

    std::vector<std::string> records() {
        std::vector<std::string> found;
        // A result starts before its first row, and next() returns true when no row is left, so
        // the loop runs while it is false. Columns go by name or by number from 1.
        const auto rows = db.record_query(kTable, "");
        while (rows && !rows->next()) found.push_back(rows->readString("name") + ":" + rows->readString(2));
        return found;
    }

    ZYL_DB::Connection db;
    std::vector<int> answers;
};

TEST_F(Database, ValuesWithQuotesSurviveReopening) {
    // Holds both kinds of quotes and a comment sign, which must reach the table as plain text.
    const std::string name = R"(O'Hara" or '1'='1'; --)";
    EXPECT_TRUE(db.record_update(kTable, "name = 'Bob'", {"name", "order"}, {name, "7"}));
    db.close();
    ASSERT_TRUE(db.open("game.db", ""));
    EXPECT_THAT(records(), ElementsAre("Ann:42", name + ":7", "Cy:4x2"));

    EXPECT_TRUE(db.record_isExist(kTable, "name", name));
    EXPECT_TRUE(db.record_isExist(kTable, "order", "42"));
    EXPECT_FALSE(db.record_isExist(kTable, "name", "x' or '1'='1"));
    EXPECT_TRUE(db.record_delete(kTable, "name", name));
    EXPECT_THAT(records(), ElementsAre("Ann:42", "Cy:4x2"));
}

TEST_F(Database, AStatementThatFailsSaysSoAndChangesNothing) {
    EXPECT_FALSE(db.record_delete(kTable, ""));
    EXPECT_FALSE(db.record_delete(kTable, "nosuch", "nosuch"));
    EXPECT_FALSE(db.record_delete(kTable, "1 = 1 or name", "x"));
    // The first row could take the name but the second then breaks the unique rule, and SQLite
    // undoes the whole statement.
    EXPECT_FALSE(db.record_update(kTable, "", {"name"}, {"not unique"}));
    EXPECT_FALSE(db.record_update(kTable, "", {"order"}, {"1", "2"}));
    EXPECT_EQ(count("field's count is not eq value's count"), 1);
    EXPECT_EQ(db.record_query("sqlite_master --", ""), nullptr);
    EXPECT_FALSE(db.record_query<Database>(kTable, "nonsense(", this, &Database::onAnswer));
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_THAT(records(), ElementsAre("Ann:42", "Bob:", "Cy:4x2"));
}

TEST_F(Database, TheCursorReadsNothingOutsideTheAnswer) {
    const auto rows = db.record_query(kTable, "name <> 'Bob'");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->readString(1), "");
    rows->frist();
    EXPECT_EQ(rows->readInt("order"), 42);
    EXPECT_EQ(rows->readString(0) + rows->readString(3) + rows->readString("") + rows->readString("nosuch"), "");
    rows->last();
    // The last row is Cy, whose '4x2' reads as 0, not as its leading 4.
    EXPECT_EQ(rows->readInt(2), 0);
    EXPECT_TRUE(rows->next());
    EXPECT_EQ(rows->readString(1), "");

    EXPECT_TRUE(db.record_query<Database>(kTable, "", this, &Database::onAnswer));
    // The condition 0 matches no row, yet the query succeeds and the callback gets an empty
    // answer.
    EXPECT_TRUE(db.record_query<Database>(kTable, "0", this, &Database::onAnswer));
    EXPECT_THAT(answers, ElementsAre(3, 0));
}

TEST_F(Database, OpeningAgainClosesTheFileBefore) {
    // Listing the folder opens a descriptor too, but it is in both counts, so the comparison
    // holds.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openFiles();
    ASSERT_TRUE(db.open("other.db", ""));
    EXPECT_EQ(openFiles(), before);

    // A path that leads out of the folder is refused, and the connection to other.db is gone as
    // well, so the next call logs that there is none.
    EXPECT_FALSE(db.open("../../outside.db", ""));
    EXPECT_FALSE(db.record_isExist(kTable, "1"));
    EXPECT_EQ(count("db not connection"), 1);
}

}  // namespace
