#pragma once

#include <string>

inline constexpr const char* kKeyGold = "save_gold";

// Brings a save of any earlier version up to date. Must run before anything asks for levelData.
void migrateOldSaves();

// The key of the flag that says that this key already holds Base64 text.
std::string convertedMarker(const std::string& key);
