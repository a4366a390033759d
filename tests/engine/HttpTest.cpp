/*
 * Sends requests from the engine's HTTP client to a small server on a thread of its own. Replies
 * must wait for a frame and arrive in order, and an engine that shuts down must not wait for a
 * stalled server.
 */
#include "engine/system/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "tests/support/BareEngine.h"

using namespace engine;

namespace {

class Http : public testing::Test {
protected:
    Http() {
        server.Post("/echo", [](const auto& request, auto& reply) {
            reply.body = request.get_header_value("Who") + request.body;
        });
        server.Get("/stall", [this](const auto&, auto&) {
            // Promises work once, so a test may ask for /stall only once.
            stalled.set_value();
            released.get_future().wait();
        });
        // Binding before the thread starts makes the port known at once.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
    }
    ~Http() override {
        // The release comes first, because a handler still waiting would keep the serving thread
        // from ending.
        released.set_value();
        server.stop();
    }

    httplib::Server server;
    std::promise<void> stalled;
    std::promise<void> released;
    std::string base;
    std::jthread serving;
};

TEST_F(Http, RepliesComeBackInOrderOnTheRenderThread) {
    BareEngine run;
    std::vector<std::string> replies;
    const auto note = [&, thread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        replies.push_back(response.succeeded ? response.body : "failed " + std::to_string(response.status));
    };
    httpClient().send({HttpMethod::Post, base + "/echo", {"Who:me"}, "-body"}, note);
    httpClient().send({.url = base + "/nothing"}, note);
    // A file address must be refused even though the file exists; status 0 means no HTTP reply.
    httpClient().send({.url = "file://" + run.folder.write("secret", "text")}, note);
    EXPECT_TRUE(replies.empty());
    run.wait(0.1);
    EXPECT_THAT(replies, testing::ElementsAre("me-body", "failed 404", "failed 0"));
}

TEST_F(Http, ShuttingDownAbandonsAStalledRequest) {
    BareEngine run;
    httpClient().options.readTimeoutSeconds = 3600;
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "called back"; };
    httpClient().send({.url = base + "/stall"}, never);
    httpClient().send({.url = base + "/waits-behind-it"}, never);
    // Once the server holds the first request, the engine goes out of scope and must give up both.
    stalled.get_future().wait();
}

}  // namespace
