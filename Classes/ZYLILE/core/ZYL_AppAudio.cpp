/*
 * Plays one music track at a time and short effects through the engine's audio object, with a
 * stored on/off switch for each kind. Names become paths by adding the model's folder and
 * extension, so without a model the path is empty. The chosen music path and loop flag are kept
 * even while music is off, which lets sound_setOn(true) start that track. Effects have no such
 * memory: one asked for while they are off is dropped.
 */
#include "ZYLILE/core/Abs_ZYL_GameModel.h"
#include "ZYLILE/core/ZYL_App.h"
#include "engine/core/Log.h"
#include "engine/system/Audio.h"
#include "engine/system/Store.h"

using engine::audio;

namespace {

constexpr const char* kSoundKey = "sound";
constexpr const char* kEffectKey = "effect";
constexpr const char* kClickEffect = "fx_5";
constexpr int kLoopForever = -1;
constexpr unsigned int kNoEffect = 0;  // Our ids are the engine's plus one, to leave this one free.

void saveSwitch(const char* key, bool on) {
    engine::store().setBool(key, on);
    engine::store().flush();
}

}  // namespace

// The members' present values go in as fallbacks, so whatever they were set to before this call
// serves as the default.
void ZYL_App::loadAudioSwitches() {
    m_bSoundOn = engine::store().getBool(kSoundKey, m_bSoundOn);
    m_bEffectOn = engine::store().getBool(kEffectKey, m_bEffectOn);
}

std::string ZYL_App::getAudioPath_sound(const std::string& name) const {
    return name.empty() || !m_pModel ? "" : m_pModel->m_strAudioPath + name + m_pModel->m_strSoundExt;
}

std::string ZYL_App::getAudioPath_effect(const std::string& name) const {
    return name.empty() || !m_pModel ? "" : m_pModel->m_strAudioPath + name + m_pModel->m_strEffectExt;
}

void ZYL_App::sound_setOn(bool on) {
    // Playback is touched on a real change alone: setting true twice does not restart the track.
    if (on != m_bSoundOn) {
        m_bSoundOn = on;
        if (on) {
            playCurrentMusic();
        } else {
            // Goes straight to the engine, because sound_stop would do nothing now that the switch
            // is already off.
            audio().stopMusic();
        }
    }
    saveSwitch(kSoundKey, on);
}

void ZYL_App::sound_preload(const std::string& name) {
    const std::string path = getAudioPath_sound(name);
    // The path is tested before the name is recorded, so a name asked for without a model stays
    // out of the set and can still be preloaded later.
    if (!path.empty() && m_vPreloaded.insert(name).second) audio().preloadMusic(path);
}

bool ZYL_App::sound_play(const std::string& name, int loops) {
    const std::string path = getAudioPath_sound(name);
    if (path == m_strMusicPath) return true;
    sound_stop();
    m_strMusicPath = path;
    // Only -1 repeats the track. Another count, such as 3, becomes false and is not carried
    // further.
    m_bMusicLoop = loops == kLoopForever;
    engine::logLine("play audio[%s]", path.c_str());
    if (m_bSoundOn) {
        sound_preload(name);
        playCurrentMusic();
    }
    return true;
}

void ZYL_App::playCurrentMusic() {
    if (!m_strMusicPath.empty()) audio().playMusic(m_strMusicPath, m_bMusicLoop);
}

void ZYL_App::sound_resume() {
    if (m_bSoundOn) audio().resumeMusic();
}

void ZYL_App::sound_pause() {
    if (m_bSoundOn) audio().pauseMusic();
}

void ZYL_App::sound_stop() {
    if (m_bSoundOn) audio().stopMusic();
}

float ZYL_App::sound_getVolume() const {
    return audio().musicVolume();
}

void ZYL_App::sound_setVolume(float volume) {
    audio().setMusicVolume(volume);
}

void ZYL_App::effect_setOn(bool on) {
    m_bEffectOn = on;
    saveSwitch(kEffectKey, on);
}

void ZYL_App::effect_preload(const std::string& name) {
    const std::string path = getAudioPath_effect(name);
    if (m_bEffectOn && !path.empty()) audio().preloadEffect(path);
}

void ZYL_App::effect_unload(const std::string& name) {
    audio().unloadEffect(getAudioPath_effect(name));
}

unsigned int ZYL_App::effect_play(const std::string& name, bool loop) {
    const std::string path = getAudioPath_effect(name);
    if (!m_bEffectOn || path.empty()) return kNoEffect;
    effect_preload(name);
    return audio().playEffect(path, loop) + 1;
}

void ZYL_App::effect_play_click() {
    effect_play(kClickEffect, false);
}

// Undoes the shift made by effect_play: 5 stops the engine's effect 4, while 0 stops all effects.
void ZYL_App::effect_stop(unsigned int id) {
    if (id == kNoEffect) {
        audio().stopAllEffects();
    } else {
        audio().stopEffect(id - 1);
    }
}

void ZYL_App::effect_pause() {
    audio().pauseAllEffects();
    audio().stopAllEffects();
}

float ZYL_App::effect_getVolume() const {
    return audio().effectVolume();
}

void ZYL_App::effect_setVolume(float volume) {
    audio().setEffectVolume(volume);
}
