#pragma once

#include <string>

// Sound that obeys the player's switches. Names have no extension: "sound/coins-drop".

void playSoundIfOn(const std::string& name);
void playClick();
// Loops.
void playMusicIfOn(const std::string& name);
