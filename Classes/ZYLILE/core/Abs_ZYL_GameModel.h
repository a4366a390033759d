#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

// The settings of "zyl.cfg", with a game's translated texts and loose values.
class Abs_ZYL_GameModel : public engine::Object {
public:
    // Reads "zyl.cfg". A failure shows only in the log, and leaves the defaults.
    void loadGameCfg(int, int);
    // A key that is missing, or holds a value of the wrong kind, leaves its setting as it is.
    virtual bool onZylCfg(const std::string& path);

    virtual bool onLoadCfg(const std::string& /*name*/) { return true; }
    virtual void onLoadGameRecord() {}
    virtual void onSwitchLangeuage(const std::string& /*language*/) {}

    const std::string& getLocalLang() const { return m_strLocalLang; }
    // Read-only files are shipped with the app; the others lie in the writable folder.
    static std::string getLanguageResPath(const std::string& name, const std::string& code, bool readOnly);
    [[nodiscard]] bool loadLanguageRes(const std::string& name, rapidjson::Document& document, bool readOnly) const;

    // Several texts under one key are variants: getStringRes picks one at random. Without any it gives the fallback,
    // or else the key.
    void addStringRes(const std::string& fold, const std::string& key, std::string text);
    std::string getStringRes(const std::string& fold, const std::string& key, const std::string& fallback) const;

    engine::Value getValue(const std::string& key, const engine::Value& fallback) const;
    void setValue(const std::string& key, const engine::Value& value);
    // Keys that are present already keep their values.
    void addValueMap(const engine::ValueMap& values);
    // Adds the values of a property list or a JSON file.
    void loadConfig(const std::string& path, bool plist);

    uint16_t m_nDesignWidth = 640;
    uint16_t m_nDesignHeight = 1136;
    uint16_t m_nDesignMode = 3;
    uint16_t m_nFps = 60;
    bool m_bDebug = true;
    std::vector<std::string> m_vLanguages;  // Those whose files are all present.
    std::string m_strGameCfg = "game.cfg";
    std::string m_strAudioPath = "sound.bundle/";
    std::string m_strSoundExt = ".mp3";
    std::string m_strEffectExt = ".mp3";
    float m_fSoundVolume = 1;
    float m_fEffectVolume = 1;
    int m_nNetChannelID = 0;  // Picks the backend and the store's product ids.

protected:
    // Logs a failure.
    [[nodiscard]] static bool readCfgFile(const std::string& path, rapidjson::Document& document);

private:
    void readDesign(const rapidjson::Value& design);
    void readAudio(const rapidjson::Value& audio);
    void readLanguages(const rapidjson::Value& codes);
    void loadPlistConfig(const std::string& path);
    void loadJsonConfig(const std::string& path);

    std::string m_strLocalLang = "en";
    std::map<std::string, std::vector<std::string>> m_mapStringRes;
    engine::ValueMap m_mapValues;
};
