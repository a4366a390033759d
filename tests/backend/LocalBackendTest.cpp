/*
 * Starts the local HTTPS server over a temporary folder and talks to it through the engine's own
 * HTTP client, which is given the server's certificate file. The tests cover who is answered,
 * which files are served, how stored secrets are kept and replaced, and the return to the same
 * port after a stop. Servers made one after another share the folder, which is how a restart is
 * played out.
 */
#include "backend/LocalBackend.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/system/Http.h"
#include "tests/support/TempFolder.h"

using namespace backend;
namespace fs = std::filesystem;

namespace {

class ServedBackend : public testing::Test {
protected:
    LocalBackend::Options options() const { return {.folder = folder / "backend", .pictures = folder / "pictures"}; }

    // A status of 0 means that no answer came at all, as after stop().
    static long statusOf(const LocalBackend& server, const Credentials& keys,
                         const std::string& body = R"({"platform":""})") {
        return engine::performHttp({.method = engine::HttpMethod::Post,
                                    .url = "https://" + server.host() + "/2.0/functions/getVersion",
                                    .headers = {"Content-Type:application/json", "X-LAS-AppId: " + keys.appId,
                                                "X-LAS-APIKey: " + keys.apiKey},
                                    .body = body},
                                   {.caFile = server.certificateFile()})
            .status;
    }

    TempFolder folder;
};

TEST_F(ServedBackend, AnswersOnlyToItsOwnKeys) {
    const LocalBackend server(options());
    const auto& [appId, apiKey] = server.credentials();
    EXPECT_EQ(statusOf(server, {appId, apiKey}), 200);
    // With the right keys a broken body gets as far as the function, hence 400 and not 401.
    EXPECT_EQ(statusOf(server, {appId, apiKey}, "{"), 400);
    // No keys, a key one character short, one a character too long, and the right key under
    // another id: a partial match must not do.
    for (const Credentials& wrong : {Credentials{}, {appId, apiKey.substr(1)}, {appId, apiKey + "0"}, {"0", apiKey}}) {
        EXPECT_EQ(statusOf(server, wrong), 401);
    }
}

TEST_F(ServedBackend, ServesPicturesAndNothingBesideThem) {
    folder.write("pictures/1.png", "picture");
    const LocalBackend server(options());
    const auto get = [&](const std::string& name) {
        return engine::performHttp({.url = server.picturesUrl() + name}, {.caFile = server.certificateFile()});
    };
    EXPECT_EQ(get("1.png").body, "picture");
    // "%2f" is an encoded slash, so the name decodes to a path out of the pictures folder, to a
    // file the server has made there.
    EXPECT_EQ(get("..%2fbackend%2fcredentials.txt").status, 404);
}

TEST_F(ServedBackend, KeepsItsSecretsPrivateAndReplacesDamagedOnes) {
    // This server is gone at the end of the statement, but its files stay for the next ones.
    const Credentials first = LocalBackend(options()).credentials();
    // The empty name stands for the folder itself.
    for (const char* name : {"", "credentials.txt", "private-key.pem"}) {
        const fs::perms access = fs::status(options().folder / name).permissions();
        // Takes away the owner's bits and expects nothing to be left: 0600 passes, 0640 would
        // leave the group's right to read.
        EXPECT_EQ(access & ~fs::perms::owner_all, fs::perms::none) << name;
    }

    folder.write("backend/private-key.pem", "damaged");
    // Only the key file was damaged, so the credentials from before still work.
    EXPECT_EQ(statusOf(LocalBackend(options()), first), 200);

    folder.write("backend/credentials.txt", "damaged");
    const LocalBackend server(options());
    // Damaged credentials are replaced by new ones, which shuts out the old.
    EXPECT_EQ(statusOf(server, first), 401);
    EXPECT_EQ(statusOf(server, server.credentials()), 200);
}

TEST_F(ServedBackend, ComesBackOnItsAddressThoughAnotherProgramAskedForThePort) {
    LocalBackend server(options());
    const std::string host = server.host();
    server.stop();
    EXPECT_EQ(statusOf(server, server.credentials()), 0);

    // As a program would that listens on a port it was given, or that it chose.
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    const auto port = static_cast<uint16_t>(std::stoi(host.substr(host.find(':') + 1)));
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    // The bind may fail or succeed, and the test does not care which: the server has to come back
    // either way.
    if (bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) listen(other, 1);

    EXPECT_NO_THROW(server.start());
    close(other);
    // The address must be the old one, not merely one that works.
    EXPECT_EQ(server.host(), host);
    EXPECT_EQ(statusOf(server, server.credentials()), 200);
}

}  // namespace
