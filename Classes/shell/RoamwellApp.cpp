/*
 * Brings the game up and halts it around stays in the background. Launch makes sure there is a
 * view, sets up the stage, installs the texture key and runs the save migration before the loading
 * scene is created. Going to the background suspends the stage, and coming back resumes it.
 */
#include "shell/RoamwellApp.h"

#include "ZYLILE/core/ZYL_App.h"
#include "engine/Engine.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Stage.h"
#include "online/SDKManager.h"
#include "shell/loadScene.h"
#include "shell/saveMigration.h"

namespace {

constexpr engine::Size kDesignSize{1280, 720};
// Reels and effects count their motion in frames.
constexpr float kFrameSeconds = 1.0f / 60;

void installKeyParts(uint32_t part0, uint32_t part1, uint32_t part2, uint32_t part3) {
    engine::TextureCache& textures = engine::textureCache();
    textures.setKeyPart(0, part0);
    textures.setKeyPart(1, part1);
    textures.setKeyPart(2, part2);
    textures.setKeyPart(3, part3);
}

}  // namespace

void RoamwellApp::installTextureKey() {
    // The key macro has to expand to four comma-separated values, which the call spreads over the
    // four parameters.
    installKeyParts(ROAMWELL_TEXTURE_KEY);
}

bool RoamwellApp::onLaunch() {
    // An engine that already has a view keeps it, and no second one is opened.
    if (engine::Engine& running = engine::Engine::current(); !running.hasView()) {
        running.openView("My Game", surfaceAttributes());
    }
    engine::Stage& stage = engine::stage();
    stage.setDesignResolution(kDesignSize);
    stage.setShowStatistics(false);
    stage.setFrameInterval(kFrameSeconds);
    installTextureKey();

    // Comes before createScene(), so the first scene is built only after the migration has
    // returned.
    migrateOldSaves();
    stage.showScene(loadScene::createScene());
    stage.setPerspective(true);
    ZYL_App::getInstance()->start();
    return true;
}

void RoamwellApp::onBackground() {
    SDKManager::getInstance()->addLocalNotification();
    engine::stage().setSuspended(true);
}

void RoamwellApp::onForeground() {
    engine::stage().setSuspended(false);
}

engine::SurfaceAttributes RoamwellApp::surfaceAttributes() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}
