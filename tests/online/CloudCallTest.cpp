/*
 * Checks calls of cloud functions against a local TLS server. Apart from the last test, which only
 * reads the channel settings, each test sends the same call through both NetManager and CustomNet
 * and expects the same outcome from both. Only status 200 is a success and brings the answer's
 * body; a failure hands back the body of the request. Tests that change the deployment do so
 * before the call or lookup that depends on it.
 */
#include "online/CustomNet.h"
#include "online/NetManager.h"
#include "tests/online/Online.h"

using namespace std::string_literals;
using testing::IsSupersetOf;
using testing::Pair;

namespace {

class CloudCall : public Online {
protected:
    using Outcomes = std::vector<std::pair<bool, std::string>>;

    // The same call through both callers.
    Outcomes call(const std::string& function) {
        // The callbacks hold this local by reference, so settle() has to see both answers in
        // before the return. An outcome does not tell which caller it came from, which is why
        // tests expect two equal ones.
        Outcomes outcomes;
        const auto note = [&](bool success, const std::string& text) { outcomes.emplace_back(success, text); };
        NetManager::getInstance()->httpSend(function, kBody, note);
        CustomNet::getInstance()->httpSend(function, kBody, note);
        settle();
        return outcomes;
    }

    static constexpr char kBody[] = R"({"say":"你好"})";
    const Outcomes kBothFailed = Outcomes(2, {false, kBody});
};

TEST_F(CloudCall, CarriesTheKeysAndBringsBackEveryByte) {
    // The s suffix keeps the zero byte and the b after it, so a caller that treats the body as a C
    // string would return only "a".
    server.answer("hello", {.body = "a\0b"s});
    EXPECT_EQ(call("hello"), Outcomes(2, {true, "a\0b"s}));

    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method + " " + request.path, "POST /2.0/functions/hello");
        EXPECT_EQ(request.body, kBody);
        EXPECT_THAT(request.headers,
                    IsSupersetOf({Pair("Content-Type", "application/json"), Pair("http_user_agent", "SlotsRoamwell"),
                                  Pair("X-LAS-AppId", +kAppId), Pair("X-LAS-APIKey", +kApiKey)}));
    }
    // The keys travel in the headers but must not turn up in the log.
    EXPECT_EQ(log.count(kAppId) + log.count(kApiKey), 0);
}

TEST_F(CloudCall, AnyStatusBut200FailsWithTheRequest) {
    // Even 201 is a failure. The 302 must not be followed either, which the empty list for
    // "elsewhere" shows at the end.
    for (int status : {201, 302, 401, 500}) {
        server.answer("hello", {.status = status, .headers = {{"Location", "/elsewhere"}}});
        EXPECT_EQ(call("hello"), kBothFailed) << status;
    }
    EXPECT_THAT(server.bodiesOf("elsewhere"), IsEmpty());
}

TEST_F(CloudCall, NothingIsSentToAServerThatCannotBeTrusted) {
    const TempFolder elsewhere;
    // Keeps the colon, so that it can be put straight after another host name.
    const std::string port = server.host().substr(server.host().find(':'));
    const struct {
        const char* name;
        std::string host;
        std::string caFile;
    } cases[] = {
        {"unknown to the system", server.host(), ""},
        {"another certificate", server.host(), backend::loadCertificate(elsewhere.path()).certificate},
        {"made out to another name", "localhost" + port, tls.certificate},
        {"nobody listens", "127.0.0.1:1", tls.certificate},
    };
    for (const auto& c : cases) {
        restart();
        deployment().backendHost = c.host;
        deployment().caFile = c.caFile;
        EXPECT_EQ(call("hello"), kBothFailed) << c.name;
    }
    restart(5);
    EXPECT_EQ(call("hello"), kBothFailed) << "a channel without a backend";
    // A failed outcome alone would not show that the request stayed unsent, so the server's own
    // record is checked too.
    EXPECT_THAT(server.requests(), IsEmpty());
}

// Takes the real ten seconds, so both callers wait side by side.
TEST_F(CloudCall, ASilentServerTimesOut) {
    server.answer("hello", {.stalls = true});
    EXPECT_EQ(call("hello"), kBothFailed);
    // The calls could also fail for another reason, so the log must name the time-out once for
    // each caller.
    EXPECT_EQ(log.count("timed out"), 2);
}

TEST_F(CloudCall, TheTestChannelSpeaksPlainHttpToPort8080) {
    deployment().testHost = "test.example.com";
    deployment().keys[0] = {"id", "key"};
    NetConfig test;
    NetConfig store;
    ASSERT_TRUE(BaseDefine::getNetConfig(0, test));
    ASSERT_TRUE(BaseDefine::getNetConfig(kStoreChannel, store));
    EXPECT_EQ(test.baseAddress, "http://test.example.com:8080/functions/");
    // The test channel's line has no space after the colon and the store's has one; HTTP reads
    // both alike.
    EXPECT_EQ(test.apiKeyLine, "X-LAS-APIKey:key");
    EXPECT_EQ(store.apiKeyLine, "X-LAS-APIKey: the-api-key");
    EXPECT_FALSE(BaseDefine::getNetConfig(100, store)) << "no keys were given for it";
}

}  // namespace
