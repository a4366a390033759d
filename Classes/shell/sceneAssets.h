#pragma once

#include <string>

// Loading that also registers with resousManager, so that nothing a scene loads outlives it.

// First thing in a scene's set-up: releases what the previous scene registered and stops the music.
void releasePreviousScene();

// Released by the next scene.
void loadSceneSheet(const std::string& base);
void loadSceneAnimation(const std::string& file);
// Only registers, since a sprite loads its own file. Returns the file, to be passed on to that sprite.
std::string sceneImage(std::string file);

// Released by resousManager::removeCardGameRes(), or with the scene.
void loadMiniGameSheet(const std::string& base);
std::string miniGameImage(std::string file);
