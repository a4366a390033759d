/*
 * Builds the root layer and its scene, then passes pauses, resumes, view changes and screen
 * changes on to the audio, the logic and that layer. setModel has to come before startWithLogic,
 * which builds nothing without a model. Once the root layer exists, a later start swaps the logic
 * and leaves the scene alone.
 */
#include <algorithm>

#include "ZYLILE/core/Abs_ZYL_GameModel.h"
#include "ZYLILE/core/I_ZYL_GameLogic.h"
#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/views/ZYL_GameLayer.h"
#include "ZYLILE/views/ZYL_UI_Anchor.h"
#include "engine/scene/Stage.h"

using engine::stage;

namespace {

// A square suits both orientations: the screen crops the side that it does not need.
void useSquareDesignArea() {
    stage().setDesignResolution({g_fMaxDesignedDimension, g_fMaxDesignedDimension});
}

}  // namespace

bool ZYL_App::setModel(Abs_ZYL_GameModel* model) {
    m_pModel = model;
    return true;
}

bool ZYL_App::startWithLogic(std::unique_ptr<I_ZYL_GameLogic> logic) {
    m_pLogic = std::move(logic);
    if (m_pRootLayer || !m_pModel || !m_pLogic) return true;

    stage().setShowStatistics(m_pModel->m_bDebug);
    // The test guards the division: 60 gives 1/60 of a second, and 0 leaves the interval
    // untouched.
    if (m_pModel->m_nFps > 0) stage().setFrameInterval(1.0f / m_pModel->m_nFps);
    useSquareDesignArea();

    m_pRootLayer = ZYL_GameLayer::create();
    engine::Scene* scene = engine::Scene::holding(m_pRootLayer);
    if (!scene) return false;
    m_pRootLayer->setAnchor(ZYL_UI_Anchor::LEFT_BOTTOM);
    scene->setAnchor(ZYL_UI_Anchor::LEFT_BOTTOM);

    const engine::Size frame = stage().frameSize();
    // showScene comes later, so the new scene is passed along; with none running, the call would
    // otherwise return at once.
    onChangeScreenSize(static_cast<int>(frame.width), static_cast<int>(frame.height), frame.width > frame.height,
                       scene);
    m_pRootLayer->addContentView(m_pLogic->getFirstViewClass(), m_pLogic->getFirstViewName(), 0);

    sound_setVolume(m_pModel->m_fSoundVolume);
    effect_setVolume(m_pModel->m_fEffectVolume);
    stage().showScene(scene);
    start();
    return true;
}

void ZYL_App::postMsg(ZYL_Message* message) {
    if (message) m_pMessages.emplace_back(message);
}

void ZYL_App::jumpView(const std::string& viewName, const std::string& viewClass, float delay) {
    if (m_pRootLayer) m_pRootLayer->addView(viewClass, viewName, delay);
}

void ZYL_App::onPause() {
    sound_pause();
    effect_pause();
    if (m_pLogic) m_pLogic->onPause();
}

void ZYL_App::onResume() {
    effect_resume();
    sound_resume();
    if (m_pLogic) m_pLogic->onResume();
}

void ZYL_App::doExit() {
    stage().quit();
}

void ZYL_App::onChangeScreenSize(int width, int height, bool /*landscape*/, engine::Scene* scene) {
    if (!scene && !stage().runningScene()) return;
    const engine::Size frame = stage().frameSize();
    // Here the arguments decide the orientation alone, and the lengths come from the frame. For a
    // 1080 by 1920 frame, a call with 1920 and 1080 sets 1920 by 1080. Both names refer into
    // `frame`, which must stay a named local.
    const auto [shorter, longer] = std::minmax(frame.width, frame.height);
    stage().setFrameSize(height < width ? engine::Size{longer, shorter} : engine::Size{shorter, longer});
    useSquareDesignArea();
    if (m_pRootLayer) m_pRootLayer->changeSize(width, height);
}
