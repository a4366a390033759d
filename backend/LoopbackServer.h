#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "backend/Secrets.h"

namespace httplib {
class Server;
}

namespace backend {

// A free port of 127.0.0.1, kept from construction to destruction for the servers that listen on it in turn. While
// none does, connections are refused and other programs do not get the port. Throws std::runtime_error when no port
// is free.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int number() const { return m_number; }

private:
    int m_socket = -1;
    int m_number = 0;
};

// An HTTP or HTTPS server on 127.0.0.1 that serves from construction to destruction, and is quick about both.
class LoopbackServer {
public:
    using AddRoutes = std::function<void(httplib::Server&)>;

    // Port 0 picks a free one; a held one is shared with its holder. Throws std::runtime_error when it cannot listen.
    explicit LoopbackServer(const AddRoutes& addRoutes, const std::optional<TlsFiles>& tls = {}, int port = 0);
    ~LoopbackServer();

    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::function<void()> m_stopAndJoin;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace backend
