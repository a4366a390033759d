#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// One music track and many effects, from mp3 files. Without a sound device everything works, silently.
class Audio {
public:
    using EffectId = unsigned;

    Audio();
    ~Audio();

    // Told of every effect that starts, heard or not.
    std::function<void(const std::string& file)> onEffect;

    void openDevice();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return musicStarted_ && !musicPaused_; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);  // 0 to 1.

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Ids count up from 0.
    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void stopAllEffects();
    float effectVolume() const { return effectVolume_; }
    void setEffectVolume(float volume);  // 0 to 1.

    // Holds all sound while the game is out of sight, without touching what plays.
    void setSuspended(bool suspended);

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    EffectId nextEffect_ = 0;
};

Audio& audio();

}  // namespace engine
