#pragma once

#include "ZYLILE/core/Abs_ZYL_GameModel.h"

// This game's configuration. The loading scene makes the one instance, as engine::service<GameModel>().
class GameModel : public Abs_ZYL_GameModel {
public:
    // Null until it is made.
    static inline GameModel* csp_instance = nullptr;

    GameModel();
    ~GameModel() override;

    // Takes the resource version from a JSON file in "game_cfg/".
    bool onLoadCfg(const std::string& name) override;

    std::string m_strResVersion = "1.00";
};
