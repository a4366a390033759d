#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

// A thin record layer over SQLite. Everything is synchronous, and every value is text.
namespace ZYL_DB {

class Connection;

// A query's whole answer. Rows and columns count from 1; the cursor starts before the first row:
//   while (!rows.next()) use(rows.readString("name"));
class ResultSet {
public:
    bool begin() { return moveTo(0); }
    bool frist() { return moveTo(1); }
    bool last() { return moveTo(getRows()); }
    bool end() { return moveTo(getRows() + 1); }
    bool isBegin() const { return m_cursor == 0; }
    bool isFrist() const { return m_cursor == 1; }
    bool isLast() const { return m_cursor == getRows(); }
    bool isEnd() const { return m_cursor == getRows() + 1; }
    // True when it has stepped past the last row.
    bool next() { return moveTo(m_cursor + 1) && isEnd(); }

    int getRows() const { return static_cast<int>(m_rows.size()); }
    bool isValid() const { return m_cursor >= 1 && m_cursor <= getRows(); }
    bool isValidCol(int column) const { return column >= 1 && column <= std::ssize(m_names); }

    // "" and 0 for NULL, and wherever there is no such value.
    std::string readString(int column) const;
    std::string readString(const std::string& name) const;
    int readInt(int column) const;
    int readInt(const std::string& name) const;

private:
    friend class Connection;

    bool moveTo(int cursor) {
        m_cursor = cursor;
        return true;
    }

    std::vector<std::string> m_names;  // Known only once there is a row.
    std::vector<std::vector<std::string>> m_rows;
    int m_cursor = 0;
};

// One query, with the answer so far and whoever waits for it.
struct UserQuery {
    using Callback = std::function<void(ResultSet*)>;

    UserQuery(Connection* owner, Callback onAnswer) : connection(owner), callback(std::move(onAnswer)) {}
    // Hands the answer to the callback.
    void exec() const;

    Connection* connection;
    Callback callback;
    std::unique_ptr<ResultSet> results;
};

// Row callbacks in SQLite's form. The first takes a bool and sets it from a count; the second takes a UserQuery and
// adds the row to its answer.
int s_db_isExisted(void* flag, int count, char** values, char** names);
int s_db_readRecord(void* query, int count, char** values, char** names);

// Names are quoted and values bound, so either may come from anywhere. A condition is SQL and is run as it stands:
// never build one from outside input. Failures are logged.
class Connection {
public:
    using Texts = std::vector<std::string>;

    // Opens or creates the file of that name in "game_cfg/", after closing the one before. The mode is not used.
    bool open(const std::string& name, const std::string& mode);
    void close() { m_db.reset(); }

    bool record_isExist(const std::string& table, const std::string& condition);
    bool record_isExist(const std::string& table, const std::string& key, const std::string& value);
    // An empty condition fails, rather than emptying the table.
    bool record_delete(const std::string& table, const std::string& condition);
    bool record_delete(const std::string& table, const std::string& key, const std::string& value);
    // Here an empty condition means every row.
    bool record_update(const std::string& table, const std::string& condition, const Texts& fields,
                       const Texts& values);
    // Null when the statement fails.
    std::unique_ptr<ResultSet> record_query(const std::string& table, const std::string& condition);
    // Calls back before it returns; the answer lasts only as long as the call.
    template <class Target>
    bool record_query(const std::string& table, const std::string& condition, Target* target,
                      void (Target::*selector)(ResultSet*)) {
        UserQuery query(this, nullptr);
        if (target && selector) query.callback = std::bind_front(selector, target);
        if (!select(table, condition, query)) return false;
        query.exec();
        return true;
    }

    // Adds one row to the query's answer.
    static void exec(UserQuery* query, int count, char** values, char** names);

private:
    using RowCallback = int (*)(void*, int, char**, char**);
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    bool exists(const std::string& table, const std::string& condition, const Texts& values);
    bool remove(const std::string& table, const std::string& condition, const Texts& values);
    bool select(const std::string& table, const std::string& condition, UserQuery& query);
    bool run(const std::string& sql, const Texts& values, RowCallback onRow = nullptr, void* context = nullptr);

    std::unique_ptr<sqlite3, Closer> m_db;
};

}  // namespace ZYL_DB
