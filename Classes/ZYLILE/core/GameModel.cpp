/*
 * Registers the game's model as the shared instance and reads its resource version.
 */
#include "ZYLILE/core/GameModel.h"

#include <rapidjson/document.h>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"

GameModel::GameModel() {
    csp_instance = this;
}

GameModel::~GameModel() {
    // A newer model may have taken the place, and must keep it.
    if (csp_instance == this) csp_instance = nullptr;
}

bool GameModel::onLoadCfg(const std::string& name) {
    rapidjson::Document cfg;
    if (!readCfgFile(ZYL_IO::file_get_cfgPath(name), cfg)) return false;
    m_strResVersion = ZYL_Helper::json_readString(cfg, "resVersion", m_strResVersion);
    return true;
}
