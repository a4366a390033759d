#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/LoopbackServer.h"

// A real server on loopback that answers as the test says and remembers what it was asked.
// It goes by the last part of the path, which for a cloud call is the function's name.
class ScriptedServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    struct Reply {
        int status = 200;
        std::string body = "{}";
        std::map<std::string, std::string> headers{};
        bool stalls = false;     // No answer for as long as the server lives.
        bool breaksOff = false;  // Sends the status line and the body, then hangs up before the length it promised.
    };

    explicit ScriptedServer(const std::optional<backend::TlsFiles>& tls = {});
    ~ScriptedServer();

    std::string host() const { return "127.0.0.1:" + std::to_string(m_server.port()); }

    void answer(const std::string& name, const Reply& reply);
    void answer(const std::string& name, const char* body) { answer(name, Reply{.body = body}); }

    std::vector<Request> requests() const;
    std::vector<std::string> bodiesOf(const std::string& name) const;
    void awaitRequests(size_t count) const;

private:
    Reply serve(const Request& request);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, Reply> m_replies;
    std::vector<Request> m_requests;
    bool m_closing = false;
    backend::LoopbackServer m_server;  // Last, so that it stops first.
};
