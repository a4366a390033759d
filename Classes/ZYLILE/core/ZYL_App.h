#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ZYLILE/core/ZYL_NotificationMessage.h"
#include "ZYLILE/core/ZYL_Singleton.h"

namespace engine {
class Scene;
}
class Abs_ZYL_GameModel;
class I_ZYL_GameLogic;
class ZYL_GameLayer;
class ZYL_Message;

struct ZYL_AppInfo {
    std::string m_strVersion{};
    std::string m_strAppName{};
    std::string m_strAppChannel{};
    std::string m_strDownloadUrl{};  // The app's store page.
};

struct ZYL_DeviceInfo {
    std::string m_strPhoneVersion{};
    std::string m_strDeviceName{};
    std::string m_strPhoneModel{};
};

// The framework's application object: the notification centre, the description of the app and the device, and, for a
// game that lets the framework run it, audio and views. Making it seeds the random generator from the clock.
// Render thread only, except where noted.
class ZYL_App : public ZYL_Singleton<ZYL_App> {
public:
    ZYL_App();
    ~ZYL_App() override;
    bool onInit() override;

    // ---- Notifications

    // Starts the pump, which delivers the queued notifications every 0.2 s.
    void start();
    void run(float seconds);

    // The listener holds the target until it is removed, or until the pump finds it to be the only holder.
    // Adding it twice delivers twice.
    template <class Target, class Owner>
    void addNotifyListener(const std::string& name, Target* target, void (Owner::*handler)(const std::string&)) {
        if (!target || !handler) return;
        addListener(name, *target, [target, handler](const std::string& data) { (target->*handler)(data); });
    }
    void removeNotifyListener(const engine::Object* target);
    void removeNotifyListener(const std::string& name);

    // The newest listener hears it first. Unless immediate, it waits for the pump and may be posted from any thread.
    void postNotify(const std::string& name, const std::string& data, bool immediate);
    void postNotify(ZYL_NotificationMessage_Request* request, bool immediate);

    // ---- What the platform side says about the app and the device; all empty until it has. Any thread.

    ZYL_AppInfo appInfo() const;
    ZYL_DeviceInfo deviceInfo() const;
    void setDescription(ZYL_AppInfo app, ZYL_DeviceInfo device);

    // ---- Running a game the framework's way: set a model, then start with the logic.

    bool setModel(Abs_ZYL_GameModel* model);
    // Shows the logic's first view and starts the pump. Later calls only replace the logic.
    bool startWithLogic(std::unique_ptr<I_ZYL_GameLogic> logic);
    // The logic gets it with the next pump.
    void postMsg(ZYL_Message* message);
    // Mind the order: unlike the root layer, this takes the name before the class.
    void jumpView(const std::string& viewName, const std::string& viewClass, float delay);
    // Null before startWithLogic.
    ZYL_GameLayer* rootLayer() const { return m_pRootLayer; }

    virtual void onPause();
    virtual void onResume();
    virtual void doExit();
    // Without a scene it takes the running one.
    virtual void onChangeScreenSize(int width, int height, bool landscape, engine::Scene* scene);

    // ---- Audio: "sound" is the music. The model turns names into paths; without one, nothing plays.

    std::string getAudioPath_sound(const std::string& name) const;
    std::string getAudioPath_effect(const std::string& name) const;

    bool sound_isOn() const { return m_bSoundOn; }
    void sound_setOn(bool on);
    void sound_preload(const std::string& name);
    // `loops` of -1 repeats it. Asking for the current music again changes nothing.
    bool sound_play(const std::string& name, int loops);
    void sound_resume();
    void sound_pause();
    void sound_stop();
    float sound_getVolume() const;
    void sound_setVolume(float volume);

    bool effect_isOn() const { return m_bEffectOn; }
    void effect_setOn(bool on);
    void effect_preload(const std::string& name);
    void effect_unload(const std::string& name);
    // The effect's id, or 0 when nothing plays.
    unsigned int effect_play(const std::string& name, bool loop);
    void effect_play_click();
    // 0 stops them all.
    void effect_stop(unsigned int id);
    // Effects are too short to be worth resuming, so pausing ends them.
    void effect_pause();
    void effect_resume() {}
    float effect_getVolume() const;
    void effect_setVolume(float volume);

private:
    using Listener = ZYL_NotificationMessage_Response;
    using Requests = std::vector<engine::Ptr<ZYL_NotificationMessage_Request>>;

    void addListener(const std::string& name, engine::Object& target, Listener::Handler handler);
    void removeListenersIf(const std::function<bool(const Listener&)>& unwanted);
    void deliver(const ZYL_NotificationMessage_Request& request);
    Requests takeRequests();
    void loadAudioSwitches();
    void playCurrentMusic();

    bool m_bStarted = false;
    std::vector<engine::Ptr<Listener>> m_pListeners;
    std::mutex m_requestLock;
    Requests m_pRequests;

    mutable std::mutex m_descriptionLock;
    ZYL_AppInfo m_appInfo;
    ZYL_DeviceInfo m_deviceInfo;

    engine::Ptr<Abs_ZYL_GameModel> m_pModel;
    std::unique_ptr<I_ZYL_GameLogic> m_pLogic;
    std::vector<engine::Ptr<ZYL_Message>> m_pMessages;
    engine::Ptr<ZYL_GameLayer> m_pRootLayer;

    std::string m_strMusicPath;
    std::set<std::string> m_vPreloaded;
    bool m_bMusicLoop = false;
    bool m_bSoundOn = true;
    bool m_bEffectOn = true;
};
