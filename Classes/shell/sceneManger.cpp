/*
 * Hands the id to a loading screen, which builds the scene.
 */
#include "shell/sceneManger.h"

#include "engine/scene/Stage.h"
#include "shell/loadManager.h"

void sceneManger::startNextScene(int id) {
    engine::stage().showScene(loadManager::runScene(id));
}
