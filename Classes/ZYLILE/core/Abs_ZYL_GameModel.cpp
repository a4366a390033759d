/*
 * Loads the game's settings, its translated texts and its loose values, and answers lookups in
 * them. onZylCfg reads the main JSON file and hands its sections to readDesign, readAudio and
 * readLanguages, which pass the current setting as the fallback where they read single values.
 * Texts go into a map of variants through addStringRes, and property lists or JSON files go
 * through addValueMap into a second map. Failures to read a file are mostly logged rather than
 * raised, and lookups that find nothing give the caller's fallback.
 */
#include "ZYLILE/core/Abs_ZYL_GameModel.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/assets/PropertyList.h"
#include "engine/core/Log.h"

using engine::logLine;

namespace {

// A language is offered only if all of these exist for it, so a new name here hides the languages
// that lack the file.
constexpr const char* kLanguageFiles[] = {"img.plist", "img.png", "img_ex.plist", "img_ex.png", "str.json"};
constexpr int kConfigFormat = 1;

// Declared ahead because the two functions call each other for nested objects.
engine::Value toValue(const rapidjson::Value& json);

void s_pushValueMap(engine::ValueMap& values, const rapidjson::Value& object) {
    for (const auto& member : object.GetObject()) {
        // Null members are left out, so a later getValue gives its fallback for them. If a name
        // occurs twice, emplace keeps the first.
        if (!member.value.IsNull()) values.emplace(member.name.GetString(), toValue(member.value));
    }
}

engine::Value toValue(const rapidjson::Value& json) {
    if (json.IsObject()) {
        engine::ValueMap members;
        s_pushValueMap(members, json);
        return members;
    }
    if (json.IsArray()) {
        engine::ValueList elements;
        // Unlike in objects, a null here stays as an empty value, so the later elements keep their
        // positions.
        for (const auto& element : json.GetArray()) elements.push_back(toValue(element));
        return elements;
    }
    // The integer tests must come before IsNumber, which is true for integers too and would turn
    // them into doubles.
    if (json.IsInt64()) return static_cast<int>(json.GetInt64());
    if (json.IsUint64()) return static_cast<int>(json.GetUint64());
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsBool()) return json.GetBool();
    if (json.IsString()) return json.GetString();
    return {};
}

}  // namespace

void Abs_ZYL_GameModel::loadGameCfg(int, int) {
    // The result can be dropped, since readCfgFile has already logged a failure. onZylCfg is
    // virtual, so a subclass that overrides it takes part here.
    onZylCfg("zyl.cfg");
}

bool Abs_ZYL_GameModel::readCfgFile(const std::string& path, rapidjson::Document& document) {
    if (ZYL_Helper::json_readFromFile(path, document)) return true;
    logLine("load game cfg failure!");
    return false;
}

// False means that the file could not be read. Missing sections do not count as a failure.
bool Abs_ZYL_GameModel::onZylCfg(const std::string& path) {
    rapidjson::Document cfg;
    if (!readCfgFile(path, cfg)) return false;

    if (const auto* design = ZYL_Helper::json_find(cfg, "design")) readDesign(*design);
    if (const auto* audio = ZYL_Helper::json_find(cfg, "audio")) readAudio(*audio);
    m_strGameCfg = ZYL_Helper::json_readString(cfg, "game_cfg", m_strGameCfg);
    if (const auto* codes = ZYL_Helper::json_find(cfg, "lng")) readLanguages(*codes);
    if (const auto* channel = ZYL_Helper::json_find(cfg, "NetChannelID")) {
        // Keeps what stands before the first underscore: "12_3" gives 12. Without an underscore,
        // find returns npos and substr takes the whole id.
        const std::string id = ZYL_Helper::json_getString(*channel, "0");
        m_nNetChannelID = ZYL_Helper::string_atoi(id.substr(0, id.find('_')), 0);
    }
    return true;
}

void Abs_ZYL_GameModel::readDesign(const rapidjson::Value& design) {
    const auto read = [&design](const char* key, uint16_t& setting) {
        // The settings are 16 bits wide, so the file's numbers have to lie between 0 and 65535.
        setting = static_cast<uint16_t>(ZYL_Helper::json_readInt(design, key, setting));
    };
    read("width", m_nDesignWidth);
    read("height", m_nDesignHeight);
    read("mode", m_nDesignMode);
    read("fps", m_nFps);
    m_bDebug = ZYL_Helper::json_readBool(design, "debug", m_bDebug);
    logLine("load cfg %d %d ", m_nDesignWidth, m_nDesignHeight);
}

void Abs_ZYL_GameModel::readAudio(const rapidjson::Value& audio) {
    m_strAudioPath = ZYL_Helper::json_readString(audio, "path", m_strAudioPath);
    m_strSoundExt = ZYL_Helper::json_readString(audio, "sound", m_strSoundExt);
    m_strEffectExt = ZYL_Helper::json_readString(audio, "effect", m_strEffectExt);
    m_fSoundVolume = ZYL_Helper::json_readFloat(audio, "sound_volume", m_fSoundVolume);
    m_fEffectVolume = ZYL_Helper::json_readFloat(audio, "effect_volume", m_fEffectVolume);
}

void Abs_ZYL_GameModel::readLanguages(const rapidjson::Value& codes) {
    // Reading the configuration again replaces the list instead of adding every code a second
    // time.
    m_vLanguages.clear();
    if (!codes.IsArray()) return;
    for (const auto& element : codes.GetArray()) {
        const std::string code = ZYL_Helper::json_getString(element, "");
        const auto isShipped = [&code](const char* name) {
            // Looks for the read-only names, such as "lng_en_or_str.json" for the code "en".
            return ZYL_IO::file_exists(getLanguageResPath(name, code, true));
        };
        if (std::ranges::all_of(kLanguageFiles, isShipped)) m_vLanguages.push_back(code);
    }
}

std::string Abs_ZYL_GameModel::getLanguageResPath(const std::string& name, const std::string& code, bool readOnly) {
    // The markers "or" and "rw" keep the two kinds of file apart. Code that writes a language file
    // must use this same path, or loadLanguageRes will not find it.
    return readOnly ? "lng_" + code + "_or_" + name : ZYL_IO::file_get_cfgPath("lng_" + code + "_rw_" + name);
}

bool Abs_ZYL_GameModel::loadLanguageRes(const std::string& name, rapidjson::Document& document, bool readOnly) const {
    if (!name.empty() && ZYL_Helper::json_readFromFile(getLanguageResPath(name, getLocalLang(), readOnly), document)) {
        return true;
    }
    logLine("load game lng failure!");
    return false;
}

void Abs_ZYL_GameModel::addStringRes(const std::string& fold, const std::string& key, std::string text) {
    if (fold.empty() || key.empty()) {
        logLine("add string res fold or key is null");
        return;
    }
    ZYL_Helper::string_replace(text, "\n", "\\n");
    // Fold and key are joined without a separator, so "ui_" and "ok" are stored as "ui_ok";
    // getStringRes has to join them in the same way.
    m_mapStringRes[fold + key].push_back(std::move(text));
}

std::string Abs_ZYL_GameModel::getStringRes(const std::string& fold, const std::string& key,
                                            const std::string& fallback) const {
    const auto entry = m_mapStringRes.find(fold + key);
    // An entry is created together with its first text, so the list of variants has at least one
    // element and last is not negative.
    if (!fold.empty() && !key.empty() && entry != m_mapStringRes.end()) {
        const std::vector<std::string>& variants = entry->second;
        // A lone text takes no draw, which would shift the game's random sequence.
        const int last = static_cast<int>(variants.size()) - 1;
        const std::string& text = variants[last == 0 ? 0 : ZYL_Helper::rndInt(0, last)];
        // An empty variant counts as missing and leads to the fallback, even if other variants
        // have text.
        if (!text.empty()) return text;
    }
    return fallback.empty() ? key : fallback;
}

engine::Value Abs_ZYL_GameModel::getValue(const std::string& key, const engine::Value& fallback) const {
    const auto entry = m_mapValues.find(key);
    return entry == m_mapValues.end() ? fallback : entry->second;
}

void Abs_ZYL_GameModel::setValue(const std::string& key, const engine::Value& value) {
    // Replaces an existing value, where addValueMap would keep it.
    m_mapValues[key] = value;
}

void Abs_ZYL_GameModel::addValueMap(const engine::ValueMap& values) {
    for (const auto& [key, value] : values) {
        // The first value loaded wins, so the order of loadConfig calls decides between files that
        // share a key.
        if (!m_mapValues.emplace(key, value).second) logLine("Key already present. Ignoring '%s'", key.c_str());
    }
}

void Abs_ZYL_GameModel::loadConfig(const std::string& path, bool plist) {
    if (plist) {
        loadPlistConfig(path);
    } else {
        loadJsonConfig(path);
    }
}

void Abs_ZYL_GameModel::loadPlistConfig(const std::string& path) {
    // An unreadable file becomes an empty map, so the lookups below still have a map to work on.
    const engine::Value root = engine::readPropertyList(path).value_or(engine::ValueMap());
    if (root.asMap().empty()) logLine("cannot create dictionary");
    // The format is checked before the data is touched, so a file with another format adds
    // nothing.
    if (root["metadata"]["format"].asInt() != kConfigFormat) {
        logLine("Invalid config format for file: %s", path.c_str());
    } else if (!root["data"].is<engine::ValueMap>()) {
        logLine("Expected 'data' dict, but not found. Config file: %s", path.c_str());
    } else {
        addValueMap(root["data"].asMap());
    }
}

void Abs_ZYL_GameModel::loadJsonConfig(const std::string& path) {
    rapidjson::Document document;
    // The root must be an object, because asMap needs a map; an array adds nothing and is not
    // logged.
    if (ZYL_Helper::json_readFromFile(path, document) && document.IsObject()) addValueMap(toValue(document).asMap());
}
