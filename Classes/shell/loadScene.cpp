/*
 * Runs the start of the game: init() listens for the version answer, sends the request and waits.
 * connectVerSuccessed() then takes one of two paths, the update dialog or loadSource(), which
 * loads the shared tables, sheets and animations and schedules the map. The dialog's button opens
 * the download page and does not lead on to loadSource().
 */
#include "shell/loadScene.h"

#include <fmt/format.h>

#include "ZYLILE/core/GameModel.h"
#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/assets/TextureCache.h"
#include "online/GameComponent.h"
#include "online/ZYL_Plat.h"
#include "online/notifications.h"
#include "online/talkData.h"
#include "shell/audio.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/loadManager.h"
#include "shell/sceneManger.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

namespace {

constexpr int kZUpdateDialog = 10;
constexpr int kTagUpdate = 10;
constexpr int kAnalyticsAccountType = 1;
constexpr float kUpdateDialogDelay = 0.1f;
constexpr float kMapDelay = 0.5f;

// Five of a kind, big win, mega win, level up, free spins, bonus, you win.
constexpr int kCelebrations[] = {2, 3, 4, 1, 11, 12, 13};

// Versions compare as decimal numbers, so 1.9 is newer than 1.10.
bool isUpdateForced() {
    const GameComponent* online = GameComponent::getInstance();
    const std::string installed = ZYL_App::getInstance()->appInfo().m_strVersion;
    // A newer version alone is not enough: unless forceUpdate is exactly 1, the player goes on
    // with the installed one.
    return online->forceUpdate == 1 &&
           ZYL_Helper::string_atof(online->gameVersion) > ZYL_Helper::string_atof(installed);
}

}  // namespace

bool loadScene::init() {
    // Registered ahead of getGameVersion() below, so that even an answer that comes at once finds
    // its listener.
    ZYL_App::getInstance()->addNotifyListener(notify::kGetVersion, this, &loadScene::connectVerSuccessed);
    addLoadingPicture(*this);
    // Asks for levelData without convertOld, and only the first call of a run looks at that flag,
    // so an old save must have been converted before this scene is built.
    talkData::getInstance()->startAccount(levelData::getInstace()->getExpLevel(), kAnalyticsAccountType);
    stageTools::loadPlistImageFileWithKey("res/general");
    engine::service<GameModel>().loadGameCfg(0, 0);
    GameComponent::getInstance()->getGameVersion();
    GameComponent::getInstance()->InitGameData();
    return true;
}

void loadScene::onExit() {
    // A late answer must not call a scene that has already gone.
    ZYL_App::getInstance()->removeNotifyListener(this);
}

void loadScene::connectVerSuccessed(const std::string& data) {
    // Whatever is not "1", such as a failed request, lets the game start without insisting on an
    // update.
    if (data == "1" && isUpdateForced()) {
        once(kUpdateDialogDelay, &loadScene::showUpdate);
    } else {
        loadSource();
    }
}

void loadScene::showUpdate() {
    m_updateDialog = addSprite(*this, "dialog1.png", screenLayout().center, kZUpdateDialog);
    const engine::Vec2 middle = m_updateDialog->contentSize().center();
    addLabel(*m_updateDialog, kWhiteFont, "New version available!", middle + engine::Vec2{0, 55}, 0.5f);
    addButton(*m_updateDialog, "surebut.png", middle - engine::Vec2{0, 35}, kTagUpdate, this,
              &loadScene::buttonPressed);
}

void loadScene::buttonPressed(engine::Button& sender, engine::TouchPhase phase) {
    if (!clickThenRelease(phase) || sender.tag() != kTagUpdate) return;
    // The button is a child of the dialog and goes with it; the exchange leaves no pointer to the
    // removed node.
    std::exchange(m_updateDialog, nullptr)->removeFromParent();
    playClick();
    ZYL_Plat::showUrl(ZYL_App::getInstance()->appInfo().m_strDownloadUrl);
}

// None of this is registered for release: it stays for the whole run.
void loadScene::loadSource() {
    // The exchange returns the old value, so the first call gets through and a repeated answer
    // cannot schedule the map twice either.
    if (std::exchange(m_loaded, true)) return;  // These tables would grow with a second load.

    gameData* tables = gameData::getInstance();
    tables->loadColor("xml/color.xml");
    tables->loadupLevelExp("xml/levelExp.xml");
    tables->loadShopMes("xml/buyInfoMes.xml");
    tables->loadWeightPeilv("xml/weightaddpeilv.xml");
    tables->loadSpecialSale("xml/specialSale.xml");

    stageTools::loadPlistImageFileWithKey("fxfile/gameSpecilly1");
    stageTools::loadPlistImageFileWithKey("fxfile/gameSpecilly2");
    for (int number : kCelebrations) stageTools::loadArmatureFile(fmt::format("fxfile/play_fx_{}.ExportJson", number));

    // The largest sheet of all decodes during the wait, and not in the map's first frame. The map releases it.
    engine::textureCache().load(stageTools::sheetTexture("res/menumap"));
    once(kMapDelay, &loadScene::startNextScene);
}

void loadScene::startNextScene() {
    sceneManger::startNextScene(sceneManger::kMap);
}
