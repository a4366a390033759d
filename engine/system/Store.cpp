/*
 * Keeps the saved pairs in a map in memory and mirrors them into an SQLite file. The getters read
 * the map alone; the setters change it and note the key in changed_, and flush writes the noted
 * keys in one transaction and forgets them once that succeeds. open takes a lock on the folder,
 * then fills the map from the file; a damaged file is moved aside and a new one made in its place.
 * Until open succeeds there is no database, and flush does nothing.
 */
#include "engine/system/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* kSaveFile = "save.db";
// Apart from the save itself, so that the save can be moved aside while the lock stays held.
constexpr const char* kLockFile = "save.lock";

[[noreturn]] void refuseFolder(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error(fmt::format("Cannot save in {}: {}.", folder.string(), reason));
}

// The system lets go of the lock however the process ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) refuseFolder(folder, error.message());
        if (access(folder.c_str(), W_OK) != 0) refuseFolder(folder, std::strerror(errno));
        file_ = ::open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file_ < 0) refuseFolder(folder, std::strerror(errno));
        if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
            // Closed by hand, because the destructor does not run when the constructor throws.
            close(file_);
            refuseFolder(folder, "another copy of the game is using that folder");
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(file_); }

private:
    int file_ = -1;
};

// Takes the length from SQLite, so zero bytes inside a value survive. The pointer is null for an
// empty value as well as for NULL.
std::string columnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

}  // namespace

class Store::Database {
public:
    explicit Database(const fs::path& folder) : lock_(folder), file_(folder / kSaveFile) {}
    // upsert_ is set only at the end of a successful load, so a damaged file is not touched here.
    // Since the checkpoint on closing is switched off, this one moves the log into the main file
    // and cuts the log to nothing.
    ~Database() {
        if (upsert_)
            sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

    const fs::path& file() const { return file_; }

    // False when the file is damaged; any other failure throws.
    bool load(Values& values) {
        const int result = connectAndRead(values);
        if (result == SQLITE_OK) return true;
        // The file must be closed before the caller moves it, and the rows read before the failure
        // must not mix with those of a new save.
        connection_.reset();
        values.clear();
        // SQLITE_ERROR counts as damage because a sound database whose pairs table lacks the
        // expected columns gives it. Codes such as a full disk or a denied access throw instead,
        // so a good save is not set aside for them.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) return false;
        refuseFolder(file_.parent_path(), sqlite3_errstr(result));
    }

    // Returns SQLite's result.
    int commit(const std::set<std::string>& keys, const Values& values) {
        // The first failure skips the remaining writes and the COMMIT, and is what the caller
        // gets; the result of ROLLBACK is ignored. If the second of three keys fails, the third is
        // not tried and the first is undone.
        int result = execute("BEGIN");
        for (const std::string& key : keys) {
            if (result == SQLITE_OK) result = write(key, values.at(key));
        }
        if (result == SQLITE_OK) result = execute("COMMIT");
        if (result != SQLITE_OK) execute("ROLLBACK");
        return result;
    }

private:
    int execute(const char* sql) { return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr); }

    // Gives a null statement on failure; the reason must be fetched with lastError before the
    // connection is used again.
    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    int lastError() const { return sqlite3_errcode(connection_.get()); }

    int connectAndRead(Values& values) {
        sqlite3* handle = nullptr;
        int result = sqlite3_open(file_.c_str(), &handle);
        // Taken over before the result is looked at, since SQLite usually hands out a handle even
        // when opening fails, and that has to be closed too.
        connection_.reset(handle);
        if (result != SQLITE_OK) return result;
        // SQLite may quietly open a file it cannot write as read-only; this finds out now and not
        // at the first commit.
        if (sqlite3_db_readonly(handle, "main") == 1) return SQLITE_READONLY;
        // Closing must not write into a file that turns out to be damaged.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // NORMAL keeps every commit across a kill, and the file whole across a power cut, with no disk wait a frame.
        result = execute(
            "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS pairs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        if (result != SQLITE_OK) return result;

        const Statement check = prepare("PRAGMA integrity_check(1)");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return lastError();
        if (columnText(check.get(), 0) != "ok") return SQLITE_CORRUPT;

        const Statement rows = prepare("SELECT key, value FROM pairs");
        if (!rows) return lastError();
        while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
            values[columnText(rows.get(), 0)] = columnText(rows.get(), 1);
        }
        // Anything but SQLITE_DONE means that the reading broke off and values holds only some of
        // the rows.
        if (result != SQLITE_DONE) return result;

        // Prepared last, as the destructor takes it for the sign of a complete load.
        upsert_ = prepare("INSERT OR REPLACE INTO pairs VALUES(?, ?)");
        return upsert_ ? SQLITE_OK : lastError();
    }

    int write(const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_step(upsert_.get());
        // Reset returns the error of the step before it, so the step's own result can be ignored.
        // SQLITE_STATIC makes no copies, which is enough because both strings outlive the step.
        return sqlite3_reset(upsert_.get());
    }

    // First, so that it is destroyed last and the folder stays locked until the connection is
    // closed.
    FolderLock lock_;
    fs::path file_;
    Connection connection_{nullptr, sqlite3_close};
    // After connection_, so that it is finalized first: sqlite3_close refuses while a statement is
    // left.
    Statement upsert_{nullptr, sqlite3_finalize};
};

Store::Store() = default;

Store::~Store() {
    // The last flush may fail when whatever the handler uses is already gone. The failure is still
    // logged.
    onTrouble = nullptr;
    flush();
}

void Store::open(const std::string& folder) {
    auto database = std::make_unique<Database>(folder);
    if (!database->load(values_)) {
        std::error_code error;
        // The log goes along, since it belongs to the old file and may hold commits not yet in it.
        const std::string aside = files::setAside(database->file(), error, {"-wal"});
        if (error) refuseFolder(folder, "the damaged save cannot be moved: " + error.message());
        if (!database->load(values_)) refuseFolder(folder, "a new save cannot be made");
        reportTrouble(
            fmt::format("Your saved game was damaged, so a new one has begun. The old file is kept as {}", aside));
    }
    // Only now, so that a throw above leaves the store without a half-opened database.
    database_ = std::move(database);
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return contains(key) ? Value(getString(key)).asBool() : fallback;
}

int Store::getInt(const std::string& key, int fallback) const {
    return contains(key) ? Value(getString(key)).asInt() : fallback;
}

float Store::getFloat(const std::string& key, float fallback) const {
    return contains(key) ? Value(getString(key)).asFloat() : fallback;
}

double Store::getDouble(const std::string& key, double fallback) const {
    return contains(key) ? Value(getString(key)).asDouble() : fallback;
}

void Store::setString(const std::string& key, const std::string& value) {
    const auto [pair, added] = values_.try_emplace(key, value);
    // Setting the value a key already has costs no disk write. A new key is noted even when its
    // value is empty.
    if (!added && pair->second == value) return;
    pair->second = value;
    changed_.insert(key);
}

void Store::setBool(const std::string& key, bool value) {
    setString(key, Value(value).asString());
}

void Store::setInt(const std::string& key, int value) {
    setString(key, Value(value).asString());
}

void Store::setFloat(const std::string& key, float value) {
    setString(key, Value(value).asString());
}

void Store::setDouble(const std::string& key, double value) {
    setString(key, Value(value).asString());
}

bool Store::flush() {
    if (changed_.empty() || !database_) return true;
    const int result = database_->commit(changed_, values_);
    // Only the first failure of a run is reported: after fail, fail, success, fail, the player is
    // told at the first and the fourth.
    const bool wasFailing = std::exchange(failing_, result != SQLITE_OK);
    if (!failing_) changed_.clear();
    if (failing_ && !wasFailing) {
        reportTrouble(fmt::format("Your progress cannot be saved in {}: {}. The game keeps trying.",
                                  database_->file().string(), sqlite3_errstr(result)));
    }
    return !failing_;
}

void Store::reportTrouble(const std::string& message) const {
    // Passed through "%s", because a path in the message may contain percent signs.
    logLine("%s", message.c_str());
    if (onTrouble) onTrouble(message);
}

Store& store() {
    return service<Store>();
}

}  // namespace engine
