/*
 * Plays one music track and many effects through SDL_mixer. Until openDevice succeeds mixer_ is
 * null; the calls still keep the volumes, the started and paused flags and the effect ids, and
 * skip only the sound. Files are loaded on first use or by a preload call, cached by name, and
 * freed on request or before the device closes. setSuspended pauses on top of all this without
 * changing the flags.
 */
#include "engine/system/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// 1024 sample frames at 44100 Hz last about 23 ms, which is the grain at which new sounds can
// start.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr float kHeadroom = 0.7f;  // The mixer only adds, and a fanfare often falls on coins and music.

// Full volume comes out as 1 * 0.7 * 128 = 89.6, cut to 89.
int mixerVolume(float volume) {
    return static_cast<int>(volume * kHeadroom * MIX_MAX_VOLUME);
}

bool isPresent(const std::string& file) {
    const bool present = files::exists(file);
    if (!present) reportBadAsset(file, "missing");
    return present;
}

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

// ALSA prints each step of a failed search for a device on stderr; the game's own line says it once. SDL loads the
// same library later, and the handler stays set in it, so it is never unloaded.
void quietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsa);
    }
}

// Sounds of one kind by file name; a file that does not load is remembered as null.
template <class Sound, void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& file, Sound* (*load)(const char*)) {
        const auto [entry, added] = sounds_.try_emplace(file, nullptr, Free);
        // Only the first request for a name loads it, so a broken file is reported once and gives
        // null from then on, until its entry is removed.
        if (added) {
            entry->second.reset(load(files::fullPath(file).c_str()));
            if (!entry->second) reportBadAsset(file, Mix_GetError());
        }
        return entry->second.get();
    }
    void remove(const std::string& file) { sounds_.erase(file); }
    void clear() { sounds_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

}  // namespace

// Exists only while a sound device is open.
class Audio::Mixer {
public:
    // The sounds are freed first, by hand: as members they would outlive this body and be freed
    // after the mixer had closed.
    ~Mixer() {
        tracks.clear();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Music* track(const std::string& file) { return tracks.get(file, Mix_LoadMUS); }
    Mix_Chunk* effect(const std::string& file) {
        return effects.get(file, [](const char* path) { return Mix_LoadWAV(path); });
    }

    SoundCache<Mix_Music, Mix_FreeMusic> tracks;
    SoundCache<Mix_Chunk, Mix_FreeChunk> effects;
    std::array<EffectId, kChannels> lastEffectOn{};
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (mixer_) return;
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        logLine("no sound: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The channels come before the volumes, since Mix_Volume sets only those that exist, and
    // mixer_ comes before both setters, which skip the mixer while it is null.
    Mix_AllocateChannels(kChannels);
    mixer_ = std::make_unique<Mixer>();
    setMusicVolume(musicVolume_);
    setEffectVolume(effectVolume_);
}

void Audio::preloadMusic(const std::string& file) {
    // The file is checked first, so a missing one is reported even without a sound device.
    if (isPresent(file) && mixer_) mixer_->track(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    if (!isPresent(file)) return;
    musicStarted_ = true;
    // Mix_PlayMusic counts plays, with 1 for once, while Mix_PlayChannel in playEffect counts
    // repeats, with 0 for once; -1 loops forever in both.
    if (Mix_Music* track = mixer_ ? mixer_->track(file) : nullptr) Mix_PlayMusic(track, loop ? -1 : 1);
}

void Audio::stopMusic(bool releaseData) {
    musicStarted_ = false;
    musicPaused_ = false;
    if (!mixer_) return;
    Mix_HaltMusic();
    if (releaseData) mixer_->tracks.clear();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (mixer_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (mixer_) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::preloadEffect(const std::string& file) {
    if (isPresent(file) && mixer_) mixer_->effect(file);
}

void Audio::unloadEffect(const std::string& file) {
    if (mixer_) mixer_->effects.remove(file);
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
    // Each call uses up an id, even for a missing file or without a device, so the numbering does
    // not depend on what can be heard.
    const EffectId id = nextEffect_++;
    if (onEffect) onEffect(file);
    if (!isPresent(file) || !mixer_) return id;
    if (Mix_Chunk* effect = mixer_->effect(file)) {
        const int channel = Mix_PlayChannel(kAllChannels, effect, loop ? -1 : 0);
        // Mix_PlayChannel gives -1 when it cannot play, as when all 24 channels are busy, and the
        // effect is dropped. A reused channel takes the new id, so stopping the old one leaves the
        // newer sound alone.
        if (channel >= 0) mixer_->lastEffectOn.at(channel) = id;
    }
    return id;
}

void Audio::stopEffect(EffectId id) {
    for (int channel = 0; mixer_ && channel < kChannels; ++channel) {
        if (mixer_->lastEffectOn.at(channel) == id) Mix_HaltChannel(channel);
    }
}

void Audio::pauseAllEffects() {
    if (mixer_) Mix_Pause(kAllChannels);
}

void Audio::stopAllEffects() {
    if (mixer_) Mix_HaltChannel(kAllChannels);
}

void Audio::setEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) Mix_Volume(kAllChannels, mixerVolume(effectVolume_));
}

void Audio::setSuspended(bool suspended) {
    if (!mixer_) return;
    if (suspended) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        // Music that was paused through pauseMusic stays paused.
        if (!musicPaused_) Mix_ResumeMusic();
    }
}

Audio& audio() {
    return service<Audio>();
}

}  // namespace engine
