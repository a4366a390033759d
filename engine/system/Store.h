#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

// The saved key-value pairs. Every value is text; the typed calls convert. All writes of one frame reach the disk
// together at its end, so a kill keeps all of them or none. Render thread only.
class Store {
public:
    Store();
    ~Store();

    // Told, in words for the player, when the save was damaged or cannot be written.
    std::function<void(const std::string& message)> onTrouble;

    // Throws std::runtime_error, in words for the player, when the folder is unusable or another game has it.
    // Until it is opened the store lives in memory.
    void open(const std::string& folder);

    bool contains(const std::string& key) const { return values_.contains(key); }
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;

    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);

    // Commits now. After a failure the changes stay in memory and the next flush tries again.
    bool flush();

private:
    class Database;

    void reportTrouble(const std::string& message) const;

    std::map<std::string, std::string> values_;
    std::set<std::string> changed_;
    std::unique_ptr<Database> database_;
    bool failing_ = false;
};

Store& store();

}  // namespace engine
