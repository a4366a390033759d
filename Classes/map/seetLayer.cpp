/*
 * Shows the sound and music switches and flips the saved setting when one is pressed. The player's
 * saved data is the only state: each press reads it, shows the opposite frame and writes it back.
 * Music also involves the opener, which is told of the change through a callback.
 */
#include "map/seetLayer.h"

#include "shell/levelData.h"
#include "shell/stageTools.h"

using namespace engine;

namespace {

constexpr float kCaptionX = 170;
constexpr float kSwitchX = 395;
constexpr float kSoundY = 260;
constexpr float kMusicY = 140;

const char* switchFrame(bool on) {
    return on ? "onbut.png" : "offbut.png";
}

}  // namespace

bool seetLayer::init() {
    const levelData* player = levelData::getInstace();
    Sprite& panel = openPanel("seetbg.png");
    addSprite(panel, "optiontile.png", {panel.width() / 2, panel.height() - 80});
    addSprite(panel, "soundbg.png", {kCaptionX, kSoundY});
    addSprite(panel, "musicbg.png", {kCaptionX, kMusicY});
    addTaggedButton(panel, switchFrame(player->getSoundOn() != 0), {kSwitchX, kSoundY}, kTagSound);
    addTaggedButton(panel, switchFrame(player->getMusicOn() != 0), {kSwitchX, kMusicY}, kTagMusic);
    addCloseButton(panel, kTagClose);
    return true;
}

void seetLayer::buttonPressed(Button& sender, TouchPhase phase) {
    if (!clickThenRelease(phase)) return;
    switch (sender.tag()) {
        case kTagSound: flipSound(sender); break;
        case kTagMusic: flipMusic(sender); break;
        default: closeWith(closeCallback); break;
    }
}

void seetLayer::flipSound(Button& button) {
    levelData* player = levelData::getInstace();
    // The saved value is a number, and anything but 0 counts as on; flipping stores exactly 1 or
    // 0.
    const bool on = player->getSoundOn() == 0;
    button.setFrames(switchFrame(on));
    player->setSoundOn(on ? 1 : 0);
}

void seetLayer::flipMusic(Button& button) {
    levelData* player = levelData::getInstace();
    const bool on = player->getMusicOn() == 0;
    // Music is stopped here, while starting it is left to the callback.
    if (!on) stageTools::stopBackMusic(false);
    button.setFrames(switchFrame(on));
    // The callback must go by its argument, as getMusicOn still returns the old state at this
    // moment.
    if (musicCallback) musicCallback(this, on);
    player->setMusicOn(on ? 1 : 0);
}
