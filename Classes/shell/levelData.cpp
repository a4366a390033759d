/*
 * Holds the player's progress and settings in memory and writes each change of a saved value to
 * storage at once. The first getInstace() call loads the player; from then on a saved value
 * changes through save(), which sets the member and stores its text under the same key. Loading
 * can first take values from the old layout, and a marker for each key makes sure that a value is
 * carried over just once. The win and pending amounts at the end are running sums that are not
 * saved here.
 */
#include "shell/levelData.h"

#include <type_traits>

#include "engine/core/Service.h"
#include "engine/system/Store.h"
#include "shell/Tools.h"
#include "shell/saveMigration.h"
#include "shell/stageTools.h"

namespace {

// Saves on players' devices use these very spellings.
constexpr const char* kKeyGems = "save_gems";
constexpr const char* kKeyExpLevel = "save_explevel";
constexpr const char* kKeyExp = "save_exp";
constexpr const char* kKeyBetIndex = "save_level_goldindex";
constexpr const char* kKeyFreeBonusStart = "svae_need_time";
constexpr const char* kKeyRatingStart = "save_evaluate_time";
constexpr const char* kKeyOfferStart = "svae_pay_max_time";
constexpr const char* kKeyMusicOn = "save_musicon";
constexpr const char* kKeySoundOn = "save_soundon";
constexpr const char* kKeyGuideOn = "save_guideon";
constexpr const char* kKeyHaveLoginFB = "save_haveLoginFB";
constexpr const char* kKeyPayMaxValue = "save_pay_max_value";
constexpr const char* kKeyPayMoney = "save_paymoney";
constexpr const char* kKeyLuckLevel = "save_weight_level";
constexpr const char* kKeyLuckSpins = "save_weight_count";
constexpr const char* kKeyWorlds = "save_unlock_world";

std::string digitGameTimeKey(int game) {
    return "save_sg_time" + Tools::int_to_str(game);
}

std::string digitGameOpenKey(int game) {
    return "save_sg_unlock" + Tools::int_to_str(game);
}

bool isDigitGame(int game) {
    // Guards the arrays, which are indexed with game - 1.
    return game >= 1 && game <= levelData::kDigitGameCount;
}

template <class Value>
std::string toText(const Value& value) {
    if constexpr (std::is_integral_v<Value>) {
        return Tools::longlong_to_str(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return Tools::double_to_str(value);
    } else {
        return value;
    }
}

template <class Value>
Value fromText(const std::string& text) {
    if constexpr (std::is_same_v<Value, int>) {
        return Tools::str_to_int(text);
    } else if constexpr (std::is_same_v<Value, int64_t>) {
        return Tools::str_to_longlong(text);
    } else if constexpr (std::is_same_v<Value, float>) {
        return Tools::str_to_float(text);
    } else if constexpr (std::is_same_v<Value, double>) {
        return Tools::str_to_double(text);
    } else {
        return text;
    }
}

// The old layout kept each value in the store's own typed form, and the credits as plain text.
template <class Value>
Value readOldLayout(const std::string& key, const Value& fallback) {
    const engine::Store& store = engine::store();
    if constexpr (std::is_same_v<Value, int>) {
        return store.getInt(key, fallback);
    } else if constexpr (std::is_same_v<Value, float>) {
        return store.getFloat(key, fallback);
    } else if constexpr (std::is_same_v<Value, double>) {
        return store.getDouble(key, fallback);
    } else {
        return fromText<Value>(store.getString(key, toText(fallback)));
    }
}

// Value is deduced from both the member and the new value, so the two must have exactly the same
// type.
template <class Value>
void save(const std::string& key, Value& member, const Value& value) {
    member = value;
    stageTools::saveDataForkey(key, toText(value));
}

}  // namespace

levelData* levelData::getInstace(bool convertOld) {
    auto& player = engine::service<levelData>();
    // convertOld counts only in the call that loads; later calls get the loaded player whatever
    // they pass.
    if (!player.m_loaded) player.initData(convertOld);
    return &player;
}

void levelData::initData(bool convertOld) {
    // Set before the reads, so a nested getInstace() call would not start the loading again.
    m_loaded = true;
    // Each member still holds a new player's value, which fills a key that was never written.
    const auto loadCurrent = []<class Value>(const std::string& key, Value& member) {
        member = fromText<Value>(chickSaveFile(key, toText(member)));
    };
    const auto load = [&](const std::string& key, auto& member) {
        // The old value goes into the member, and loadCurrent then offers it as the text for a key
        // not yet marked. For a marked key the stored text replaces it, so converting again cannot
        // undo later progress.
        if (convertOld) member = readOldLayout(key, member);
        loadCurrent(key, member);
    };
    const auto loadSwitch = [&](const std::string& key, int& member) {
        // The old layout kept switches as booleans, while the members and the new text use 1 and
        // 0.
        if (convertOld) member = engine::store().getBool(key, member != 0) ? 1 : 0;
        loadCurrent(key, member);
    };

    load(kKeyGems, m_gems);
    load(kKeyGold, m_gold);
    load(kKeyExpLevel, m_expLevel);
    load(kKeyExp, m_exp);
    load(kKeyBetIndex, m_betIndex);
    load(kKeyFreeBonusStart, m_freeBonusStart);
    load(kKeyRatingStart, m_ratingStart);
    loadSwitch(kKeyMusicOn, m_musicOn);
    loadSwitch(kKeySoundOn, m_soundOn);
    for (int game = 1; game <= kDigitGameCount; ++game) {
        load(digitGameTimeKey(game), m_digitGameTimes[game - 1]);
        loadSwitch(digitGameOpenKey(game), m_digitGamesOpen[game - 1]);
    }
    loadSwitch(kKeyGuideOn, m_guideOn);
    loadSwitch(kKeyHaveLoginFB, m_haveLoginFB);
    load(kKeyPayMaxValue, m_payMaxValue);
    load(kKeyLuckLevel, m_luckLevel);
    load(kKeyLuckSpins, m_luckSpins);
    load(kKeyWorlds, m_worlds);
    loadCurrent(kKeyPayMoney, m_payMoney);  // The old layout had none.
}

// Returns what is stored under the key, first writing the given text if the key has no marker yet.
// Once the marker is set the text is ignored.
std::string levelData::chickSaveFile(const std::string& key, const std::string& text) {
    const std::string marker = convertedMarker(key);
    if (!engine::store().getBool(marker, false)) {
        stageTools::saveDataForkey(key, text);
        // The marker comes after the value. If the game stops between the two, the next start
        // writes the value again and does not take a missing one for converted.
        engine::store().setBool(marker, true);
    }
    return stageTools::getStringDataForKey(key);
}

// Clears two of the four running sums; the pending win and the win total keep their values.
void levelData::resetData() {
    m_pendingCredits = 0;
    m_singleWin = 0;
}

void levelData::setGold(int64_t gold) {
    save(kKeyGold, m_gold, gold);
}

void levelData::setGems(int gems) {
    save(kKeyGems, m_gems, gems);
}

void levelData::setExpLevel(int level) {
    save(kKeyExpLevel, m_expLevel, level);
}

void levelData::setExp(float exp) {
    save(kKeyExp, m_exp, exp);
}

void levelData::setLevelGoldIndex(int betIndex) {
    save(kKeyBetIndex, m_betIndex, betIndex);
}

void levelData::setMusicOn(int on) {
    save(kKeyMusicOn, m_musicOn, on);
}

void levelData::setSoundOn(int on) {
    save(kKeySoundOn, m_soundOn, on);
}

void levelData::setGuideOn(int on) {
    save(kKeyGuideOn, m_guideOn, on);
}

void levelData::setHaveLoginFB(int done) {
    save(kKeyHaveLoginFB, m_haveLoginFB, done);
}

void levelData::setPayMaxValue(double dollars) {
    save(kKeyPayMaxValue, m_payMaxValue, dollars);
}

// Adds to the stored sum, where the other saved setters replace: with 5 stored, a call with 10
// saves 15.
void levelData::setPayMoney(float dollarsToAdd) {
    save(kKeyPayMoney, m_payMoney, m_payMoney + dollarsToAdd);
}

void levelData::setWeightLevel(int luckLevel) {
    save(kKeyLuckLevel, m_luckLevel, luckLevel);
}

void levelData::setWeightCount(int luckSpins) {
    save(kKeyLuckSpins, m_luckSpins, luckSpins);
}

void levelData::setLastTime(const std::string& freeBonusStart) {
    save(kKeyFreeBonusStart, m_freeBonusStart, freeBonusStart);
}

void levelData::setEvaluateTime(const std::string& ratingStart) {
    save(kKeyRatingStart, m_ratingStart, ratingStart);
}

void levelData::setSpecialSaleTime(const std::string& offerStart) {
    save(kKeyOfferStart, m_offerStart, offerStart);
}

std::string levelData::getsgLastTime(int game) const {
    // A number outside the digit games gives an empty text, and the setter below ignores it.
    return isDigitGame(game) ? m_digitGameTimes[game - 1] : "";
}

void levelData::setsgLastTime(const std::string& time, int game) {
    if (isDigitGame(game)) save(digitGameTimeKey(game), m_digitGameTimes[game - 1], time);
}

int levelData::getsgUnlock(int game) const {
    return isDigitGame(game) ? m_digitGamesOpen[game - 1] : 0;
}

void levelData::setsgUnlock(int unlocked, int game) {
    if (isDigitGame(game)) save(digitGameOpenKey(game), m_digitGamesOpen[game - 1], unlocked);
}

// The text has one character for each world, '1' when open. With "1" stored, opening world 4 pads
// it with zeros and saves "1001"; opening it again changes nothing.
void levelData::unlockWorld(int world) {
    if (world < 1) return;
    std::string worlds = m_worlds;
    // Grows the text only when it is too short, since a plain resize would cut off higher worlds
    // that are already open.
    if (std::ssize(worlds) < world) worlds.resize(world, '0');
    worlds[world - 1] = '1';
    save(kKeyWorlds, m_worlds, worlds);
}

bool levelData::getWorldSta(int world) const {
    // A world beyond the end of the text was never opened. The range checks come first because
    // they guard the index.
    return world >= 1 && world <= std::ssize(m_worlds) && m_worlds[world - 1] == '1';
}

// Adds to the sum despite its name, as do the three setters below. resetData() starts this one
// again from 0.
void levelData::setAddOnceGold(int64_t amount) {
    m_singleWin += amount;
}

void levelData::setGoldCountSpe(int64_t amount) {
    m_pendingCredits += amount;
}

void levelData::setAddGoldCountSpe(int64_t amount) {
    m_pendingWin += amount;
}

void levelData::setWinGold(int64_t amount) {
    m_winTotal += amount;
}
