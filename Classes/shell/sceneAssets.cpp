/*
 * Pairs loading with registration, so that what a scene or mini-game loads is on a list for
 * release. A sheet is entered twice, by its base name and, through sceneImage() or
 * miniGameImage(), by its texture file.
 */
#include "shell/sceneAssets.h"

#include "shell/resousManager.h"
#include "shell/stageTools.h"

// The lists do not tell one scene from the next, so calling this after the new scene has begun to
// load would release that scene's own assets.
void releasePreviousScene() {
    resousManager::getInstace()->removeResouceFile();
    // A mini-game that went down with its machine never reached its own release.
    resousManager::getInstace()->removeCardGameRes();
    stageTools::stopBackMusic(true);
}

void loadSceneSheet(const std::string& base) {
    stageTools::loadPlistImageFileWithKey(base);
    resousManager::getInstace()->pushResouceFile(base, resousManager::kSheet);
    sceneImage(stageTools::sheetTexture(base));
}

void loadSceneAnimation(const std::string& file) {
    stageTools::loadArmatureFile(file);
    resousManager::getInstace()->pushResouceFile(file, resousManager::kAnimation);
}

std::string sceneImage(std::string file) {
    resousManager::getInstace()->pushResouceFile(file, resousManager::kImage);
    return file;
}

void loadMiniGameSheet(const std::string& base) {
    stageTools::loadPlistImageFileWithKey(base);
    resousManager::getInstace()->pushCardGameRes(base, resousManager::kSheet);
    miniGameImage(stageTools::sheetTexture(base));
}

std::string miniGameImage(std::string file) {
    resousManager::getInstace()->pushCardGameRes(file, resousManager::kImage);
    return file;
}
