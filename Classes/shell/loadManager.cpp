#include "shell/loadManager.h"

#include "bonus/slotsGame.h"
#include "engine/scene/Stage.h"
#include "machine/gameScene.h"
#include "map/menuScene.h"
#include "shell/sceneAssets.h"
#include "shell/sceneManger.h"
#include "shell/ui.h"

namespace {

// Long enough for the picture to be drawn before the next scene's loading holds up a frame.
constexpr float kShowSeconds = 0.1f;
constexpr float kFadeSeconds = 0.5f;

// A scene that cannot be built has logged why; the player is told in plain words and taken back to the map, which is
// better than a loading screen that never ends.
void fadeTo(engine::Scene* scene, const char* refusal) {
    if (scene) {
        engine::stage().showScene(scene, kFadeSeconds);
        return;
    }
    tellPlayer(refusal);
    sceneManger::startNextScene(sceneManger::kMap);
}

}  // namespace

loadManager* loadManager::runScene(int id) {
    auto* screen = engine::make<loadManager>();
    return screen->initWithTargetScene(id) ? screen : nullptr;
}

bool loadManager::initWithTargetScene(int id) {
    m_target = id;
    addLoadingPicture(*this);
    once(kShowSeconds, &loadManager::choiceScene);
    return true;
}

void loadManager::choiceScene() {
    switch (m_target) {
        case sceneManger::kMap: engine::stage().showScene(menuScene::createScene()); break;
        case sceneManger::kMachineAlias:
        case sceneManger::kMachine:
            fadeTo(gameScene::createScene(), "This machine could not be opened: some of its game files are damaged.");
            break;
        case sceneManger::kDigitBonus:
            fadeTo(slotsGame::createScene(),
                   "The SLOTS bonus could not be opened: some of its game files are damaged.");
            break;
        default: break;
    }
}

void addLoadingPicture(engine::Node& parent) {
    addBackdrop(parent, sceneImage("res/loading.jpg"), 1);
}
