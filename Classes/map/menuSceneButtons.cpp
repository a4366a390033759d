// The map's buttons, the pop-ups they open, and its own dialogs.
#include "ZYLILE/core/ZYL_App.h"
#include "engine/scene/Stage.h"
#include "map/buyLayer.h"
#include "map/fbLayer.h"
#include "map/friendsLayer.h"
#include "map/jumpToBuyLayer.h"
#include "map/menuScene.h"
#include "map/seetLayer.h"
#include "online/GameComponent.h"
#include "online/notifications.h"
#include "shell/Dialog.h"
#include "shell/audio.h"
#include "shell/levelData.h"
#include "shell/sceneManger.h"

using namespace engine;

// Handles the buttons that addMapButton makes, told apart by tag.
void menuScene::buttonPressed(Button& sender, TouchPhase phase) {
    // The exit dialog's own two buttons report to buttonPressedAndroid, so they still answer while
    // this check silences the map.
    if (isExitShown) return;
    // The free bonus clicks only when there is something to collect.
    if (phase == TouchPhase::Began && sender.tag() != kTagFreeBonus) playClick();
    // The click sounds on the press, but the action waits for the release.
    if (phase != TouchPhase::Ended) return;

    switch (sender.tag()) {
        case kTagShop: openShop(levelData::kFromMapOrMachine); break;
        case kTagSettings: openSettings(); break;
        case kTagFriends: openFriends(); break;
        case kTagDigitBonus:
            levelData::getInstace()->resetData();
            sceneManger::startNextScene(sceneManger::kDigitBonus);
            break;
        case kTagFreeBonus: collectFreeBonus(); break;
        case kTagVortex: showNotice("This map is coming with the next\n                  free update."); break;
        case kTagOffer: openSpecialSale(); break;
        default: break;
    }
}

// ---- Pop-ups

buyLayer* menuScene::openShop(int opener) {
    // Set before the shop is created, so that code which runs during its creation already sees who
    // opened it.
    levelData::getInstace()->buyFrom = opener;
    return addChild(buyLayer::createShop(buyLayer::credits), kZPopup);
}

// The path lights up once the player can see it.
void menuScene::openShopPoster() {
    // The map is the parent of both the poster and the shop, so capturing this outlives neither of
    // its uses.
    const auto lightPath = [this](Object*) { showLevelNode(); };
    auto* poster = addChild(jumpToBuyLayer::create(), kZPopup);
    poster->closeCallback = lightPath;
    // Going to the shop hands lightPath on to it, so the path waits until the shop has closed as
    // well.
    poster->goCallback = [this, lightPath](Object*) { openShop(levelData::kFromPrompt)->closeCallback = lightPath; };
}

void menuScene::openSettings() {
    // The callback needs no capture, since playMusic is static.
    addChild(seetLayer::create(), kZPopup)->musicCallback = [](Object*, bool on) {
        if (on) playMusic();
    };
}

void menuScene::openFriends() {
    // A player who is not logged in gets fbLayer first; friendsLayer then follows from
    // connectFaceBookSuccessed when the login is reported.
    if (GameComponent::getInstance()->isFBLogined()) {
        addChild(friendsLayer::create(), kZFriends);
    } else {
        addChild(fbLayer::create(), kZFriends);
    }
}

// init schedules this once, half a second after the map is built. onExit removes this listener
// together with the one for the half-price purchase.
void menuScene::setNotify(float /*seconds*/) {
    ZYL_App::getInstance()->addNotifyListener(notify::kSocialConnect, this, &menuScene::connectFaceBookSuccessed);
}

// The map stays usable during a login, so the player may have asked twice.
void menuScene::connectFaceBookSuccessed(const std::string& text) {
    // Just the exact text "1" means success; whatever else arrives ends in the notice.
    if (text != "1") {
        showNotice("connect error!");
    } else if (!holds<friendsLayer>(*this)) {
        addChild(friendsLayer::create(), kZFriends);
    }
}

// ---- Dialogs

void menuScene::showNotice(const std::string& text) {
    Dialog::showNotice(*this, text, kTagNoticeOk, kZDialog, {.textY = 200, .button = {330, 80}})
        ->setCallbackFunc(this, &menuScene::buttonCallBack);
}

// Serves both the notices and the rating prompt. The OK of a notice matches neither rating tag, so
// it does no more than click.
void menuScene::buttonCallBack(Node* button) {
    playClick();
    if (button->tag() == kTagRate || button->tag() == kTagRateLater) answerRating(button->tag() == kTagRate);
}

void menuScene::showExitDialog(bool show) {
    // Asking twice for the same state does nothing, so a second key press leaves the open dialog
    // alone.
    if (show == isExitShown) return;
    isExitShown = show;
    // Built at the first request and kept from then on; later calls just show or hide it.
    if (!exitPanel) buildExitDialog();
    exitPanel->setVisible(show);
    exitShade->setVisible(show);
    // Touch follows visibility: a hidden shade that still swallowed taps would leave the map dead
    // after the player chose to stay.
    exitShade->setTouchEnabled(show);
}

void menuScene::buildExitDialog() {
    exitShade = addDimming(*this, kDarkDim, kZDialog);
    exitShade->swallowTouches();  // An open shop underneath would still take taps.
    exitPanel = addSprite(*this, "dialog1.png", screenLayout().center, kZDialog);
    const Vec2 middle = exitPanel->contentSize().center();
    addLabel(*exitPanel, kWhiteFont, "Dou you want out of game ?", middle + Vec2{0, 55}, 0.5f);
    addButton(*exitPanel, "surebut.png", {160, middle.y - 35}, kTagExit, this, &menuScene::buttonPressedAndroid);
    addButton(*exitPanel, "cancelbut.png", {490, middle.y - 35}, kTagStay, this, &menuScene::buttonPressedAndroid);
}

void menuScene::buttonPressedAndroid(Button& sender, TouchPhase phase) {
    if (!clickThenRelease(phase)) return;
    if (sender.tag() == kTagExit) {
        stage().quit();
    } else {
        // Hides the dialog through the same path that opened it, which also clears isExitShown and
        // so wakes the map's buttons.
        showExitDialog(false);
    }
}
