#pragma once

#include <string>

inline constexpr float kSaveVersion = 1.1f;
inline constexpr const char* kKeySaveVersion = "save_old_version";
// True once the player's values are Base64 text.
inline constexpr const char* kKeySaveEncoded = "savebasedata";

// Brings a save of any earlier version up to date. Must run before anything asks for levelData.
void migrateOldSaves();

// The key of the flag that says that this key already holds Base64 text.
std::string convertedMarker(const std::string& key);
