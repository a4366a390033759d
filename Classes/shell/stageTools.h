#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/Action.h"

namespace engine {
class ParticleEmitter;
class Skeleton;
}  // namespace engine

// The game's way to the engine's caches, audio, clock and store.
class stageTools {
public:
    stageTools() = delete;

    // Sheets go by their base name, without extension.
    static std::string sheetTexture(const std::string& base) { return base + ".pvr.ccz"; }
    static void loadPlistImageFileWithKey(const std::string& base);
    static void loadPlistImageFile(const std::string& base);
    static void removePlistImageFile(const std::string& base);
    static void removeImageFile(const std::string& file);
    static void loadArmatureFile(const std::string& file);
    static void removeArmatureFile(const std::string& file);

    // Names have no extension. None of these looks at the player's switches; shell/audio.h does.
    static void loadMusic(const std::string& name);
    static void loadSound(const std::string& name);
    static void unLoadSound(const std::string& name);
    static void playMusic(const std::string& name, bool loop);
    static void stopBackMusic(bool release);
    static unsigned playSound(const std::string& name);
    static void setBackMusicVoice(float volume);

    static engine::ActionPtr fadeInOut(float delay, float fadeIn, float hold, float fadeOut);
    // The caller places and adds these two.
    static engine::ParticleEmitter* playParticle(const std::string& file, bool autoRemove);
    static engine::Skeleton* playAnimation(const std::string& name);

    // Milliseconds since the epoch.
    static int64_t getSystemTime();

    // Values in the store, kept as Base64 text. An unset key reads as "" or 0.
    static void saveDataForkey(const std::string& key, const std::string& value);
    static std::string getStringDataForKey(const std::string& key);
    static int getIntegerDataForKey(const std::string& key);
    static double getDoubleDataForKey(const std::string& key);
    static float getFloatDataForKey(const std::string& key);
};

// Base64 for stored values. Decoding stops silently at the first character outside the alphabet.
std::string saveGameData(const void* bytes, size_t length);
std::string parseGameData(const std::string& text);
