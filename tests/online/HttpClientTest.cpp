/*
 * Sends requests through the payment client to a scripted HTTPS server and checks order, status,
 * body and the thread of delivery. The fixture's requests append their outcome to results from the
 * callback, which runs while the test steps the engine, so a test must settle or step before it
 * looks there. One test instead drives CURLRaii directly, next to the engine's own HTTP function,
 * to compare how both read a failure.
 */
#include <thread>

#include "online/CURLRaii.h"
#include "online/CustomHttpClient.h"
#include "tests/online/Online.h"

using namespace customNetwork;
using Type = CustomHttpRequest::Type;
using testing::HasSubstr;

namespace {

class PaymentTransport : public Online {
protected:
    struct Result {
        bool succeeded;
        int status;
        std::string body;
    };

    CustomHttpClient& client() {
        // Set on each access, because a client created after destroyInstance needs the server's
        // certificate as well.
        CustomHttpClient::getInstance()->setCaFile(tls.certificate);
        return *CustomHttpClient::getInstance();
    }

    engine::Ptr<CustomHttpRequest> request(Type type, const std::string& name, const std::string& body = "") {
        auto made = engine::makePtr<CustomHttpRequest>();
        made->setRequestType(type);
        made->setUrl(("https://" + server.host() + "/" + name).c_str());
        made->setHeaders({"Content-Type:text/plain"});
        made->setRequestData(body.data(), body.size());
        // The creating thread's id is captured, so a callback run on a worker thread fails the
        // test. The reply's bytes are copied out, since results is read after the callback has
        // returned.
        made->setResponseCallback([this, renderThread = std::this_thread::get_id()](auto*, CustomHttpResponse* reply) {
            EXPECT_EQ(std::this_thread::get_id(), renderThread);
            const std::vector<char>& data = *reply->getResponseData();
            results.push_back({reply->isSucceed(), reply->getResponseCode(), {data.begin(), data.end()}});
        });
        return made;
    }

    std::vector<Result> results;
};

TEST_F(PaymentTransport, PerformsAndDeliversInTheOrderSent) {
    server.answer("here", "found");
    server.answer("gone", {.status = 404, .body = "sorry"});
    server.answer("moved", {.status = 302, .body = "see here", .headers = {{"Location", "/here"}}});
    const struct {
        Type type;
        const char* name;
        bool succeeded;
        int status;
        // A GET follows the 302 to /here and ends as 200, while a POST keeps the 302 and counts as
        // failed. An unset type fails with -1 but still takes its turn among the results.
        const char* body;
    } cases[] = {
        {Type::Post, "here", true, 200, "found"},      {Type::Post, "gone", false, 404, "sorry"},
        {Type::Unset, "here", false, -1, ""},          {Type::Get, "moved", true, 200, "found"},
        {Type::Post, "moved", false, 302, "see here"}, {Type::Put, "here", true, 200, "found"},
        {Type::Delete, "here", true, 200, "found"},
    };
    // A null request is ignored: it adds no entry to results.
    client().send(nullptr);
    for (const auto& c : cases) client().send(request(c.type, c.name, "data"));
    settle();

    ASSERT_EQ(results.size(), std::size(cases));
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].succeeded, cases[i].succeeded);
        EXPECT_EQ(results[i].status, cases[i].status);
        EXPECT_EQ(results[i].body, cases[i].body);
    }
    std::vector<std::string> seen;
    for (const auto& asked : server.requests()) seen.push_back(asked.method + " " + asked.body);
    // Seven cases give seven server requests by chance: the unset type is not sent, and the
    // followed redirect adds a second GET. GET and DELETE leave out the "data" they were given.
    EXPECT_THAT(seen, ElementsAre("POST data", "POST data", "GET ", "GET ", "POST data", "PUT data", "DELETE "));
}

// The engine's client reads a transfer's end the same way, but keeps a status that came before the transfer broke off.
TEST_F(PaymentTransport, AFailedRequestKeepsWhatCameBackAndSaysWhy) {
    server.answer("gone", {.status = 404, .body = "sorry"});
    server.answer("cut", {.body = "half", .breaksOff = true});
    const struct {
        std::string url;
        int status;
        long engineStatus;
        const char* body;
        const char* error;
    } cases[] = {
        {"https://" + server.host() + "/gone", 404, 404, "sorry", "HTTP status 404"},
        {"https://" + server.host() + "/cut", -1, 200, "half", "transfer closed"},
        {"https://127.0.0.1:1/gone", -1, 0, "", "port 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // This request is not queued; it only carries the method and body, and its address is
        // replaced by the case's.
        const engine::Ptr asked = request(Type::Post, "gone", "data");
        asked->setUrl(c.url.c_str());
        CustomHttpResponse response(asked);
        CURLRaii curl;
        ASSERT_TRUE(curl.init(*asked, {.caFile = tls.certificate}, response));
        EXPECT_FALSE(curl.perform(response, {}));
        EXPECT_EQ(response.getResponseCode(), c.status);
        EXPECT_EQ(std::string(response.getResponseData()->begin(), response.getResponseData()->end()), c.body);
        EXPECT_THAT(curl.error(), HasSubstr(c.error));

        const engine::HttpResponse engines = engine::performHttp(
            {.method = engine::HttpMethod::Post, .url = c.url, .body = "data"}, {.caFile = tls.certificate});
        EXPECT_FALSE(engines.succeeded);
        EXPECT_EQ(engines.status, c.engineStatus);
        EXPECT_EQ(engines.body, c.body);
        EXPECT_EQ(engines.error, curl.error());
    }
    EXPECT_EQ(log.count("Curl curl_easy_getinfo failed: HTTP status 404"), 1);
    EXPECT_EQ(log.count("Curl curl_easy_getinfo failed"), 1) << "only for a reply that came whole";
}

TEST_F(PaymentTransport, AnImmediateRequestOvertakesAStalledOne) {
    server.answer("stall", {.stalls = true});
    client().send(request(Type::Post, "stall"));
    // Queued requests run one after another, so this one can finish first only by not waiting
    // behind the stalled one.
    client().sendImmediate(request(Type::Get, "quick"));
    while (results.empty()) run->step();
    EXPECT_TRUE(results[0].succeeded);
}

TEST_F(PaymentTransport, SendsBackTheCookiesItWasGiven) {
    server.answer("first", {.headers = {{"Set-Cookie", "visit=1"}}});
    // Cookies are switched on before the first request, so that its Set-Cookie is kept for the
    // second.
    client().enableCookies(nullptr);
    client().send(request(Type::Get, "first"));
    client().send(request(Type::Get, "second"));
    settle();
    EXPECT_EQ(server.requests().at(1).headers["Cookie"], "visit=1");
}

TEST_F(PaymentTransport, StoppingAndQuittingAbandonRequestsWithoutACallback) {
    server.answer("stall", {.stalls = true});
    // A long read timeout keeps the stalled request from ending by itself, so that stopping has to
    // break it off.
    client().setTimeoutForRead(3600);
    client().send(request(Type::Post, "finished"));
    client().send(request(Type::Post, "stall"));
    client().send(request(Type::Post, "queued"));
    // The second request arrives after the first has completed. The engine has not been stepped
    // meanwhile, so the first reply is still undelivered, and destroying the client must drop it
    // too.
    server.awaitRequests(2);
    CustomHttpClient::destroyInstance();
    settle();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(server.bodiesOf("queued"), IsEmpty());

    client().send(request(Type::Post, "again"));
    settle();
    EXPECT_EQ(results.size(), 1u);

    client().setTimeoutForRead(3600);
    client().sendImmediate(request(Type::Post, "stall"));
    // Counts from the start of the test: finished, stall, again and this second stall make four.
    server.awaitRequests(4);
    quit();
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
