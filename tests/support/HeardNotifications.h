/*
 * Registers one listener per name with the app and gathers what they hear in a single list, in
 * order of arrival, until take() empties it.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ZYLILE/core/ZYL_App.h"

// Notes each delivery of the named notifications as "name:data".
class HeardNotifications {
public:
    HeardNotifications(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            m_listeners.push_back(engine::makePtr<Listener>(name, m_heard));
            ZYL_App::getInstance()->addNotifyListener(name, m_listeners.back().get(), &Listener::hear);
        }
    }
    HeardNotifications(const HeardNotifications&) = delete;
    // The app was given raw pointers, so the listeners are withdrawn before the members that own
    // them go.
    ~HeardNotifications() {
        for (const auto& listener : m_listeners) ZYL_App::getInstance()->removeNotifyListener(listener.get());
    }

    // What came since the last call.
    std::vector<std::string> take() { return std::exchange(m_heard, {}); }

private:
    struct Listener : engine::Object {
        Listener(const char* notification, std::vector<std::string>& list) : name(notification), heard(list) {}
        void hear(const std::string& data) { heard.push_back(name + ":" + data); }

        std::string name;
        // Refers to the owner's m_heard, which is declared before m_listeners and so is destroyed
        // after them.
        std::vector<std::string>& heard;
    };

    std::vector<std::string> m_heard;
    std::vector<engine::Ptr<Listener>> m_listeners;
};
