/*
 * Runs the notification centre and the pump behind it, and keeps the descriptions of the app and
 * the device. Posted requests wait in a locked queue until run takes them, serves the logic, drops
 * listeners whose target nobody else holds, and delivers; immediate requests go straight to
 * deliver. Changes to the listener list work with copies, because handlers and dying targets may
 * call back into this object.
 */
#include "ZYLILE/core/ZYL_App.h"

#include <algorithm>

#include "ZYLILE/core/Abs_ZYL_GameModel.h"
#include "ZYLILE/core/I_ZYL_GameLogic.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/views/ZYL_GameLayer.h"
#include "engine/scene/Scheduler.h"
#include "engine/system/Audio.h"

namespace {

constexpr engine::Timing kPumpTiming{.interval = 0.2f, .delay = 0.1f};

}  // namespace

ZYL_App::ZYL_App() {
    ZYL_Helper::rndSeed(0);
}

ZYL_App::~ZYL_App() {
    // The engine is shutting down, and these two may have gone before us.
    if (auto* audio = engine::findService<engine::Audio>()) {
        audio->stopMusic();
        audio->stopAllEffects();
    }
    if (auto* scheduler = engine::findService<engine::Scheduler>()) scheduler->cancelAll(*this);
}

bool ZYL_App::onInit() {
    loadAudioSwitches();
    return true;
}

void ZYL_App::start() {
    // Until this is set, run discards whatever it takes from the queues.
    m_bStarted = true;
    engine::scheduler().schedule(this, &ZYL_App::run, kPumpTiming);
}

void ZYL_App::run(float seconds) {
    // Whatever is posted from here on waits for the next pump.
    const auto messages = std::exchange(m_pMessages, {});
    const Requests requests = takeRequests();
    if (!m_bStarted) return;

    if (m_pLogic) {
        for (const auto& message : messages) m_pLogic->onMessage(*message);
        m_pLogic->onTick(seconds);
    }
    // Done before delivery, so the listeners dropped here hear none of this pump's requests.
    removeListenersIf([](const Listener& listener) { return listener.target()->referenceCount() == 1; });
    for (const auto& request : requests) deliver(*request);
}

void ZYL_App::addListener(const std::string& name, engine::Object& target, Listener::Handler handler) {
    // New listeners go to the end, which is what lets deliver reach the newest first by walking
    // backwards.
    m_pListeners.push_back(engine::makePtr<Listener>());
    m_pListeners.back()->set(name, &target, std::move(handler));
}

void ZYL_App::removeNotifyListener(const engine::Object* target) {
    removeListenersIf([target](const Listener& listener) { return listener.target() == target; });
}

void ZYL_App::removeNotifyListener(const std::string& name) {
    removeListenersIf([&name](const Listener& listener) { return listener.name() == name; });
}

void ZYL_App::removeListenersIf(const std::function<bool(const Listener&)>& unwanted) {
    // A dying target may come back here, so none dies until the list is in order again.
    const auto keepAlive = m_pListeners;
    std::erase_if(m_pListeners, [&unwanted](const Listener* listener) { return unwanted(*listener); });
}

void ZYL_App::postNotify(const std::string& name, const std::string& data, bool immediate) {
    postNotify(ZYL_NotificationMessage_Request::create(name, data), immediate);
}

void ZYL_App::postNotify(ZYL_NotificationMessage_Request* request, bool immediate) {
    if (!request) return;
    if (immediate) {
        // Runs the handlers on the caller's thread, before postNotify returns.
        deliver(*request);
    } else {
        // The lock covers only the queue, not the listeners, which belong to the render thread.
        const std::lock_guard lock(m_requestLock);
        m_pRequests.emplace_back(request);
    }
}

void ZYL_App::deliver(const ZYL_NotificationMessage_Request& request) {
    // Handlers add and remove listeners.
    const auto listeners = m_pListeners;
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if ((*listener)->name() != request.name()) continue;
        // The copy may hold listeners that an earlier handler has removed, so each is looked up in
        // the current list first. Listeners added meanwhile are not in the copy and miss this
        // request.
        if (std::ranges::find(m_pListeners, *listener) != m_pListeners.end()) (*listener)->exec(&request);
    }
}

ZYL_App::Requests ZYL_App::takeRequests() {
    const std::lock_guard lock(m_requestLock);
    // Taking the whole queue at once frees the lock before any handler runs. Handlers can then
    // post again without waiting on a mutex their own thread holds.
    return std::exchange(m_pRequests, {});
}

ZYL_AppInfo ZYL_App::appInfo() const {
    const std::lock_guard lock(m_descriptionLock);
    // The copy is made while the lock is still held, so a caller on another thread does not see
    // half-written strings.
    return m_appInfo;
}

ZYL_DeviceInfo ZYL_App::deviceInfo() const {
    const std::lock_guard lock(m_descriptionLock);
    return m_deviceInfo;
}

void ZYL_App::setDescription(ZYL_AppInfo app, ZYL_DeviceInfo device) {
    const std::lock_guard lock(m_descriptionLock);
    m_appInfo = std::move(app);
    m_deviceInfo = std::move(device);
}
