/*
 * Puts the cloud functions and the pictures behind an HTTP or HTTPS server on a loopback port. A
 * POST passes the credentials check, goes to CloudFunctions by name, and its Reply becomes the
 * response. The folder, keys, database and held port live as long as the object, while the server
 * alone comes and goes with start() and stop().
 */
#include "backend/LocalBackend.h"

#include <httplib.h>
#include <openssl/crypto.h>

namespace backend {
namespace {

namespace fs = std::filesystem;

fs::path makePrivateFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // Set on each start, because create_directories leaves the mode of an existing folder as it
    // was.
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

// In constant time, so that a key cannot be guessed letter by letter.
bool isSameSecret(const std::string& given, const std::string& wanted) {
    return given.size() == wanted.size() && CRYPTO_memcmp(given.data(), wanted.data(), wanted.size()) == 0;
}

bool isAuthorized(const httplib::Request& request, const Credentials& credentials) {
    return isSameSecret(request.get_header_value("X-LAS-AppId"), credentials.appId) &&
           isSameSecret(request.get_header_value("X-LAS-APIKey"), credentials.apiKey);
}

}  // namespace

LocalBackend::LocalBackend(const Options& options)
    : m_folder(makePrivateFolder(options.folder)),
      m_pictures(options.pictures),
      m_credentials(loadCredentials(m_folder)),
      m_tls(options.tls ? std::optional(loadCertificate(m_folder)) : std::nullopt),
      m_functions(m_folder / "backend.db") {
    // Comes after all members are built, since the routes use the credentials and functions, and
    // the server needs the held port's number.
    start();
}

void LocalBackend::start() {
    // A second start() changes nothing. After stop(), the new server gets the same number, so
    // addresses handed out earlier stay right.
    if (m_server) return;
    m_server.emplace([this](httplib::Server& server) { addRoutes(server); }, m_tls, m_port.number());
}

std::string LocalBackend::host() const {
    return "127.0.0.1:" + std::to_string(m_port.number());
}

std::string LocalBackend::picturesUrl() const {
    return (m_tls ? "https://" : "http://") + host() + "/pictures/";
}

void LocalBackend::addRoutes(httplib::Server& server) {
    // The version prefix is optional: "/2.0/functions/getVersion" and "/functions/getVersion" both
    // pass "getVersion" to call().
    server.Post(R"((?:/2\.0)?/functions/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = isAuthorized(request, m_credentials) ? m_functions.call(request.matches[1], request.body)
                                                                 : Reply::error(401, "wrong application id or API key");
        response.status = reply.status;
        response.set_content(reply.json, "application/json");
    });
    server.set_mount_point("/pictures", m_pictures);
}

}  // namespace backend
