#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "backend/CloudFunctions.h"
#include "backend/LoopbackServer.h"
#include "backend/Secrets.h"

namespace backend {

// The cloud functions and the sample people's pictures, served on a free loopback port.
class LocalBackend {
public:
    struct Options {
        std::filesystem::path folder;    // For the database and the keys; made private to the user.
        std::filesystem::path pictures;  // Holds <social id>.png.
        bool tls = true;
    };

    // Starts serving. Throws std::runtime_error when it cannot.
    explicit LocalBackend(const Options& options);

    // While stopped, connections are refused, and no other program gets the port; start() comes back on it.
    void stop() { m_server.reset(); }
    void start();

    std::string host() const;  // With the port.
    std::string picturesUrl() const;
    const Credentials& credentials() const { return m_credentials; }
    // What a client must trust. Empty without TLS.
    std::filesystem::path certificateFile() const { return m_tls ? m_tls->certificate : std::filesystem::path(); }

    const std::filesystem::path& damagedDatabase() const { return m_functions.damagedFile(); }
    void setVersionReply(const VersionReply& reply) { m_functions.setVersionReply(reply); }

private:
    void addRoutes(httplib::Server& server);

    std::filesystem::path m_folder;
    std::filesystem::path m_pictures;
    Credentials m_credentials;
    std::optional<TlsFiles> m_tls;
    CloudFunctions m_functions;
    HeldPort m_port;                         // The game learns the address once.
    std::optional<LoopbackServer> m_server;  // Last, so that it stops first.
};

}  // namespace backend
