#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
}

// The first screen. It asks the backend for the current version, and then either insists on an update or loads what
// the whole game shares and opens the map.
class loadScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(create()); }
    static loadScene* create() { return engine::create<loadScene>(); }

    bool init() override;

    // "1" when the version request was answered.
    void connectVerSuccessed(const std::string& data);
    void showUpdate();
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void loadSource();
    void startNextScene();

protected:
    void onExit() override;

private:
    engine::Node* m_updateDialog = nullptr;
    bool m_loaded = false;
};
