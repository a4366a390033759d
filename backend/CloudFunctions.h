#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "backend/Database.h"

namespace backend {

// The answer to "getVersion".
struct VersionReply {
    std::string gameVersion = "1.0";
    int forceUpdate = 0;
    int rateOpen = -1;  // A desktop game has no store page to rate, and no ads to show.
    int rateCoin = 1000;
    int ad = 0;
    int adPercent = 0;
};

struct Reply {
    int status;
    std::string json;

    static Reply error(int status, const std::string& message);
};

// The backend's logic and storage, apart from any transport. Safe to call from several threads.
class CloudFunctions {
public:
    // A damaged database is set aside and a new one begun.
    explicit CloudFunctions(const std::filesystem::path& databaseFile);
    // Where that one is kept; empty when there was none.
    const std::filesystem::path& damagedFile() const { return m_damagedFile; }

    // 404 for an unknown function, 400 for a bad body; a call that fails stores nothing.
    Reply call(const std::string& function, const std::string& body);

    void setVersionReply(const VersionReply& reply);

private:
    std::mutex m_mutex;
    std::filesystem::path m_damagedFile;
    Database m_database;
    VersionReply m_version;
};

}  // namespace backend
