#pragma once

#include "engine/scene/Layer.h"

// The loading screen between two scenes.
class loadManager : public engine::Scene {
public:
    // The id is a sceneManger::SceneId.
    static loadManager* runScene(int id);

    bool initWithTargetScene(int id);
    void choiceScene();

private:
    int m_target = 0;
};

// The title picture, registered for release by the next scene.
void addLoadingPicture(engine::Node& parent);
