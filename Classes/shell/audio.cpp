/*
 * Looks up the player's switch at each request, where 0 means off, so a change counts from the
 * next request.
 */
#include "shell/audio.h"

#include "shell/levelData.h"
#include "shell/stageTools.h"

void playSoundIfOn(const std::string& name) {
    if (levelData::getInstace()->getSoundOn() != 0) stageTools::playSound(name);
}

void playClick() {
    playSoundIfOn("sound/btn-click");
}

void playMusicIfOn(const std::string& name) {
    if (levelData::getInstace()->getMusicOn() != 0) stageTools::playMusic(name, true);
}
