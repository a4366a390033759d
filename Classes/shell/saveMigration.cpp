/*
 * Updates an old save in two steps, each guarded by its own stored mark, so a later launch skips
 * what is done. Rescaling comes first because it works on the credits as plain digits.
 */
#include "shell/saveMigration.h"

#include "engine/system/Store.h"
#include "shell/levelData.h"

namespace {

constexpr float kFirstSaveVersion = 1.0f;
constexpr float kSaveVersion = 1.1f;
constexpr const char* kKeySaveVersion = "save_old_version";
// True once the player's values are Base64 text.
constexpr const char* kKeySaveEncoded = "savebasedata";
constexpr const char* kNoCredits = "-100";

std::string storedCredits() {
    return engine::store().getString(kKeyGold, kNoCredits);
}

// Version 1.1 made every amount a hundred times larger.
void rescaleCredits() {
    engine::Store& store = engine::store();
    if (store.getFloat(kKeySaveVersion, kFirstSaveVersion) >= kSaveVersion) return;
    // Appending to the text multiplies by a hundred: "500" becomes "50000".
    if (const std::string credits = storedCredits(); credits != kNoCredits) store.setString(kKeyGold, credits + "00");
    // Marked even without stored credits, so a new player's later gold is not rescaled at the next
    // launch.
    store.setFloat(kKeySaveVersion, kSaveVersion);
}

// Typed values became Base64 text.
void encodeValues() {
    if (engine::store().getBool(kKeySaveEncoded, false)) return;
    if (storedCredits() != kNoCredits) levelData::getInstace(true)->haveOldSave = true;
    engine::store().setBool(kKeySaveEncoded, true);
}

}  // namespace

void migrateOldSaves() {
    rescaleCredits();
    encodeValues();
}

std::string convertedMarker(const std::string& key) {
    return key + "_b";
}
