#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"

// A posted notification.
class ZYL_NotificationMessage_Request : public engine::Object {
public:
    ZYL_NotificationMessage_Request(std::string name, std::string data)
        : m_strName(std::move(name)), m_strData(std::move(data)) {}

    // Any thread: the request stays out of the frame pool.
    static engine::Ptr<ZYL_NotificationMessage_Request> create(const std::string& name, const std::string& data) {
        return engine::makePtr<ZYL_NotificationMessage_Request>(name, data);
    }

    const std::string& name() const { return m_strName; }
    const std::string& data() const { return m_strData; }

private:
    std::string m_strName;
    std::string m_strData;
};

// A listener. It keeps its target alive.
class ZYL_NotificationMessage_Response : public engine::Object {
public:
    using Handler = std::function<void(const std::string& data)>;

    void set(std::string name, engine::Object* target, Handler handler) {
        m_strName = std::move(name);
        m_pTarget = target;
        m_handler = std::move(handler);
    }

    void exec(const std::string& data) const {
        if (m_pTarget && m_handler) m_handler(data);
    }

    // Only for a request of this listener's name.
    void exec(const ZYL_NotificationMessage_Request* request) const {
        if (request && request->name() == m_strName) exec(request->data());
    }

    const std::string& name() const { return m_strName; }
    const engine::Object* target() const { return m_pTarget; }

private:
    std::string m_strName;
    engine::Ptr<engine::Object> m_pTarget;
    Handler m_handler;
};
