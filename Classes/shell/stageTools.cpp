/*
 * Turns the game's short names into file names and hands them to the engine's shared caches, audio
 * and store. No state is kept here: what is loaded, playing or saved lives in those engine
 * objects. Saved values pass through saveGameData on their way to the store and through
 * parseGameData on their way back. The numeric getters go by way of getStringDataForKey, so a
 * number is stored as its written-out text.
 */
#include "shell/stageTools.h"

#include <cstdlib>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/SkeletonLibrary.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Clock.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Skeleton.h"
#include "engine/scene/Actions.h"
#include "engine/system/Audio.h"
#include "engine/system/Store.h"
#include "shell/Tools.h"

namespace {

// Preloading, playing and unloading build the file name here, so one bare name reaches the same
// file in each of them.
std::string soundFile(const std::string& name) {
    return name + ".mp3";
}

}  // namespace

void stageTools::loadPlistImageFileWithKey(const std::string& base) {
    engine::frameCache().addSheet(base + ".plist", sheetTexture(base));
}

void stageTools::loadPlistImageFile(const std::string& base) {
    engine::frameCache().addSheet(base + ".plist", base + ".png");
}

void stageTools::removePlistImageFile(const std::string& base) {
    engine::frameCache().removeFrame(base + ".png");
    engine::frameCache().removeSheet(base + ".plist");
}

void stageTools::removeImageFile(const std::string& file) {
    engine::textureCache().remove(file);
}

void stageTools::loadArmatureFile(const std::string& file) {
    engine::skeletonLibrary().load(file);
}

void stageTools::removeArmatureFile(const std::string& file) {
    engine::skeletonLibrary().remove(file);
}

void stageTools::loadMusic(const std::string& name) {
    engine::audio().preloadMusic(soundFile(name));
}

void stageTools::loadSound(const std::string& name) {
    engine::audio().preloadEffect(soundFile(name));
}

void stageTools::unLoadSound(const std::string& name) {
    engine::audio().unloadEffect(soundFile(name));
}

void stageTools::playMusic(const std::string& name, bool loop) {
    engine::audio().playMusic(soundFile(name), loop);
}

void stageTools::stopBackMusic(bool release) {
    engine::audio().stopMusic(release);
}

unsigned stageTools::playSound(const std::string& name) {
    return engine::audio().playEffect(soundFile(name));
}

void stageTools::setBackMusicVoice(float volume) {
    engine::audio().setMusicVolume(volume);
}

engine::ActionPtr stageTools::fadeInOut(float delay, float fadeIn, float hold, float fadeOut) {
    namespace act = engine::act;
    // The steps run one after another: with 1, 0.5, 2 and 0.5 the whole takes 4.
    return act::sequence({act::wait(delay), act::fadeIn(fadeIn), act::wait(hold), act::fadeOut(fadeOut)});
}

engine::ParticleEmitter* stageTools::playParticle(const std::string& file, bool autoRemove) {
    auto* emitter = engine::ParticleEmitter::fromFile(file);
    emitter->setRemoveWhenFinished(autoRemove);
    return emitter;
}

engine::Skeleton* stageTools::playAnimation(const std::string& name) {
    auto* animation = engine::Skeleton::create(name);
    animation->playIndex(0);
    return animation;
}

int64_t stageTools::getSystemTime() {
    return engine::wallClockMillis();
}

void stageTools::saveDataForkey(const std::string& key, const std::string& value) {
    engine::store().setString(key, saveGameData(value.data(), value.size()));
}

std::string stageTools::getStringDataForKey(const std::string& key) {
    return parseGameData(engine::store().getString(key));
}

int stageTools::getIntegerDataForKey(const std::string& key) {
    return Tools::str_to_int(getStringDataForKey(key));
}

double stageTools::getDoubleDataForKey(const std::string& key) {
    // strtod reads the number at the front and gives 0 when there is none: "12.5x" becomes 12.5
    // and "" becomes 0.
    return std::strtod(getStringDataForKey(key).c_str(), nullptr);
}

float stageTools::getFloatDataForKey(const std::string& key) {
    return Tools::str_to_float(getStringDataForKey(key));
}

std::string saveGameData(const void* bytes, size_t length) {
    // The length goes along with the pointer, so a zero byte inside the value does not end it
    // early.
    return ZYL_Helper::base64_encode({static_cast<const char*>(bytes), length});
}

// The framework's decoder refuses a damaged text, so it gets the sound beginning, filled up again.
std::string parseGameData(const std::string& text) {
    constexpr size_t kGroup = 4;
    constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Padding is outside this alphabet too, so it is cut off here and put back below. When no
    // foreign character is found, the search gives npos and substr keeps the whole text.
    std::string usable = text.substr(0, text.find_first_not_of(kAlphabet));
    // One character beyond a full group carries 6 bits, less than a byte, and no padding can
    // complete it. "QUJDR" loses its R and decodes to "ABC", while "QUI" gains one '=' and decodes
    // to "AB".
    if (usable.size() % kGroup == 1) usable.pop_back();
    while (usable.size() % kGroup != 0) usable += '=';
    return ZYL_Helper::base64_decode(usable);
}
