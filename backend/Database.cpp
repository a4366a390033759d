/*
 * Keeps one SQLite connection and hands every result back as text. run() prepares a statement,
 * binds the values, steps it to its end and collects the rows, while check() turns a bad result
 * code into an exception. transaction() relies on those exceptions to know when to roll back.
 */
#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {
namespace {

constexpr int kBusyTimeoutMs = 2000;

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its length, because SQLite may convert the value and then
        // counts the converted bytes. A NULL gives a null pointer and length 0, and so an empty
        // string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails. Owning it before check() gets it
    // closed, and lets check() read its message.
    m_handle.reset(handle);
    check(opened);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // SQLite reads the file only when a statement needs it, so a damaged one can throw Damaged
    // here and not at sqlite3_open.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<std::string_view> values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (std::string_view value : values) {
        const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
        // Positions count from 1. SQLITE_STATIC makes no copy, which holds because the statement
        // is finalized before the caller's values go away.
        check(sqlite3_bind_text(statement, ++position, text, static_cast<int>(value.size()), SQLITE_STATIC));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // The result is ignored, so that the caller gets the exception that ended the work and not
        // one about the rollback.
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = std::string("database: ") + sqlite3_errmsg(m_handle.get());
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw Damaged(message);
    throw std::runtime_error(message);
}

}  // namespace backend
