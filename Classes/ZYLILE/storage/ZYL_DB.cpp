/*
 * Turns record operations into SQL and runs them over one SQLite handle. The public calls build
 * the text, with names quoted and values left as parameters, and `run` prepares, steps and
 * finalizes it within one call. Rows reach a callback as C strings, and `exec` copies them into
 * the `ResultSet` that the `UserQuery` owns, so an answer stays usable after its statement is
 * gone. `open` has to succeed first; until then `run` logs and returns false.
 */
#include "ZYLILE/storage/ZYL_DB.h"

#include <sqlite3.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/core/Log.h"

using engine::logLine;

namespace ZYL_DB {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Not in double quotes: SQLite would read an unknown column's name as a text, and compare that.
std::string identifier(std::string name) {
    ZYL_Helper::string_replace(name, "``", "`");
    return "`" + name + "`";
}

std::string equalsParameter(const std::string& column) {
    return identifier(column) + " = ?";
}

// An empty condition drops the clause, so the statement covers the whole table. `exists` and
// `remove` append their `where` themselves, and with nothing after it SQLite rejects the
// statement.
std::string optionalWhere(const std::string& condition) {
    return condition.empty() ? "" : " where " + condition;
}

// Null on failure. The values must outlive the statement.
Statement prepare(sqlite3* db, const std::string& sql, const Connection::Texts& values) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &prepared, nullptr);
    Statement statement(prepared, sqlite3_finalize);
    for (int i = 0; statement && i < std::ssize(values); ++i) {
        // Parameters count from 1, hence i + 1. The null destructor means SQLite keeps the pointer
        // and makes no copy. A value too many has no `?` to go to, and the failed bind drops the
        // statement.
        const int bound =
            sqlite3_bind_text64(prepared, i + 1, values[i].data(), values[i].size(), nullptr, SQLITE_UTF8);
        if (bound != SQLITE_OK) statement.reset();
    }
    return statement;
}

// The row as sqlite3_exec would hand it over, which cannot bind values.
struct Row {
    // The pointers belong to SQLite and hold until the next step or the finalize, so a row must be
    // copied before the loop moves on. A NULL column gives a null pointer.
    explicit Row(sqlite3_stmt* statement) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            values.push_back(
                reinterpret_cast<char*>(const_cast<unsigned char*>(sqlite3_column_text(statement, column))));
            names.push_back(const_cast<char*>(sqlite3_column_name(statement, column)));
        }
    }

    std::vector<char*> values;
    std::vector<char*> names;
};

std::vector<std::string> toTexts(char** texts, int count) {
    std::vector<std::string> result(count);
    std::transform(texts, texts + count, result.begin(), [](const char* text) { return text ? text : ""; });
    return result;
}

}  // namespace

std::string ResultSet::readString(int column) const {
    if (!isValid() || !isValidCol(column)) return {};
    const std::vector<std::string>& row = m_rows[m_cursor - 1];
    // Rows may differ in width, since `exec` replaces the names when the column count changes and
    // leaves earlier rows alone. Column 3 of a two-column row gives "".
    return column <= std::ssize(row) ? row[column - 1] : "";
}

std::string ResultSet::readString(const std::string& name) const {
    if (name.empty()) return {};
    // A missing name lands one past the last column: with id and name, "name" gives 1 + 1 = 2 and
    // an unknown one 2 + 1 = 3, which `isValidCol` refuses. Of duplicate names the first wins.
    return readString(static_cast<int>(std::ranges::find(m_names, name) - m_names.begin()) + 1);
}

int ResultSet::readInt(int column) const {
    return ZYL_Helper::string_atoi(readString(column), 0);
}

int ResultSet::readInt(const std::string& name) const {
    return ZYL_Helper::string_atoi(readString(name), 0);
}

void UserQuery::exec() const {
    if (callback && results) callback(results.get());
}

// Looks at the first digit alone, which is enough for a count: "0" gives false, "12" true.
int s_db_isExisted(void* flag, int count, char** values, char** /*names*/) {
    *static_cast<bool*>(flag) = count > 0 && values[0] && values[0][0] != '0';
    return SQLITE_OK;
}

int s_db_readRecord(void* query, int count, char** values, char** names) {
    auto* userQuery = static_cast<UserQuery*>(query);
    if (userQuery && userQuery->connection) Connection::exec(userQuery, count, values, names);
    return SQLITE_OK;
}

void Connection::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

bool Connection::open(const std::string& name, const std::string& /*mode*/) {
    close();
    const std::string path = ZYL_IO::file_get_cfgPath(name);
    logLine("db name:[%s]", path.c_str());
    // SQLite creates a missing file but not the folder around it.
    ZYL_IO::dir_create_writeDir(ZYL_IO::file_get_cfgPath(""));

    // For a refused name's empty path SQLite would open a throw-away database.
    sqlite3* db = nullptr;
    const int code = path.empty() ? SQLITE_CANTOPEN : sqlite3_open(path.c_str(), &db);
    // SQLite can hand out a handle even when opening fails, so it is owned before the code is
    // checked and the failure path closes it.
    m_db.reset(db);
    if (code == SQLITE_OK) return true;
    close();
    logLine("open db[%s] failure, code[%d], msg[]", name.c_str(), code);
    return false;
}

bool Connection::record_isExist(const std::string& table, const std::string& condition) {
    return exists(table, condition, {});
}

bool Connection::record_isExist(const std::string& table, const std::string& key, const std::string& value) {
    return exists(table, equalsParameter(key), {value});
}

bool Connection::record_delete(const std::string& table, const std::string& condition) {
    return remove(table, condition, {});
}

bool Connection::record_delete(const std::string& table, const std::string& key, const std::string& value) {
    return remove(table, equalsParameter(key), {value});
}

bool Connection::record_update(const std::string& table, const std::string& condition, const Texts& fields,
                               const Texts& values) {
    if (m_db && fields.size() != values.size()) {
        logLine("field's count is not eq value's count");
        return false;
    }
    Texts assignments(fields.size());
    // Fields a and b give "`a` = ?, `b` = ?", and the values fill the parameters in the same
    // order. An empty list leaves `set` with nothing, and the statement fails.
    std::ranges::transform(fields, assignments.begin(), equalsParameter);
    const std::string changes = ZYL_Helper::string_join(assignments, ", ");
    return run("update " + identifier(table) + " set " + changes + optionalWhere(condition), values);
}

std::unique_ptr<ResultSet> Connection::record_query(const std::string& table, const std::string& condition) {
    UserQuery query(this, nullptr);
    // No matching rows still give an object, with getRows() at 0; null stands for failure alone.
    return select(table, condition, query) ? std::move(query.results) : nullptr;
}

void Connection::exec(UserQuery* query, int count, char** values, char** names) {
    if (!query) return;
    if (!query->results) query->results = std::make_unique<ResultSet>();
    ResultSet& results = *query->results;
    if (std::ssize(results.m_names) != count) results.m_names = toTexts(names, count);
    results.m_rows.push_back(toTexts(values, count));
}

bool Connection::exists(const std::string& table, const std::string& condition, const Texts& values) {
    bool found = false;
    return run("select count(*) from " + identifier(table) + " where " + condition, values, s_db_isExisted, &found) &&
           found;
}

bool Connection::remove(const std::string& table, const std::string& condition, const Texts& values) {
    return run("delete from " + identifier(table) + " where " + condition, values);
}

bool Connection::select(const std::string& table, const std::string& condition, UserQuery& query) {
    query.results = std::make_unique<ResultSet>();
    return run("select * from " + identifier(table) + optionalWhere(condition), {}, s_db_readRecord, &query);
}

bool Connection::run(const std::string& sql, const Texts& values, RowCallback onRow, void* context) {
    if (!m_db) {
        logLine("db not connection");
        return false;
    }
    const Statement statement = prepare(m_db.get(), sql, values);
    int code = SQLITE_ERROR;
    // Stepping does the work of an update or delete too, so the loop runs even without a callback.
    // If `prepare` gave nothing, the code stays SQLITE_ERROR and the call fails.
    while (statement && (code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Row row(statement.get());
        if (onRow) onRow(context, static_cast<int>(row.values.size()), row.values.data(), row.names.data());
    }
    if (code == SQLITE_DONE) return true;
    logLine("db statement failure, msg[%s]", sqlite3_errmsg(m_db.get()));
    return false;
}

}  // namespace ZYL_DB
