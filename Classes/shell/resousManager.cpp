/*
 * Keeps lists of asset names in two groups, one for the scene and one for the mini-game, so that
 * the mini-game's can go while the scene's stay. The push methods sort a name into its list by
 * kind, and the remove methods pass each name to stageTools and empty the list. Duplicates are
 * kept, so a name pushed twice is also released twice.
 */
#include "shell/resousManager.h"

#include "engine/core/Service.h"
#include "shell/stageTools.h"

namespace {

// Clearing the list makes a repeated call do nothing. The release function must not register names
// in the same list, since that would upset the loop.
void releaseAll(std::vector<std::string>& names, void (*release)(const std::string&)) {
    for (const std::string& name : names) release(name);
    names.clear();
}

}  // namespace

resousManager* resousManager::getInstace() {
    return &engine::service<resousManager>();
}

void resousManager::pushResouceFile(const std::string& name, int kind) {
    switch (kind) {
        case kSheet: pushPilstRes(name); break;
        case kImage: pushImageRes(name); break;
        case kAnimation: pushArmatureRes(name); break;
        default: break;
    }
}

void resousManager::pushPilstRes(const std::string& base) {
    m_sceneSheets.push_back(base);
}

void resousManager::pushImageRes(const std::string& file) {
    m_sceneImages.push_back(file);
}

void resousManager::pushArmatureRes(const std::string& file) {
    m_sceneAnimations.push_back(file);
}

// Sheets go first and plain images last, so a sheet's entry is released before its texture, which
// sceneAssets registers as an image.
void resousManager::removeResouceFile() {
    removeUnusePlistResoue();
    removeArmatureFile();
    removeUnuseImageResoue();
}

void resousManager::removeUnusePlistResoue() {
    releaseAll(m_sceneSheets, stageTools::removePlistImageFile);
}

void resousManager::removeArmatureFile() {
    releaseAll(m_sceneAnimations, stageTools::removeArmatureFile);
}

void resousManager::removeUnuseImageResoue() {
    releaseAll(m_sceneImages, stageTools::removeImageFile);
}

// An animation has no list here, so kAnimation is ignored like an unknown kind.
void resousManager::pushCardGameRes(const std::string& name, int kind) {
    if (kind == kSheet) pushCardPlist(name);
    if (kind == kImage) pushCardImage(name);
}

void resousManager::pushCardPlist(const std::string& base) {
    m_cardSheets.push_back(base);
}

void resousManager::pushCardImage(const std::string& file) {
    m_cardImages.push_back(file);
}

void resousManager::removeCardGameRes() {
    removeCardPlist();
    removeCardImage();
}

void resousManager::removeCardPlist() {
    releaseAll(m_cardSheets, stageTools::removePlistImageFile);
}

void resousManager::removeCardImage() {
    releaseAll(m_cardImages, stageTools::removeImageFile);
}
