/*
 * Checks the network code against a scripted server on this machine: pictures that are fetched and
 * cached, sealed requests and replies, plain requests, and downloads to a file. A test first tells
 * the server what to answer, then sends the request and lets the engine run until the reply has
 * come. Callbacks write to local variables, so the replies must be awaited before these go out of
 * scope. The server's own list of requests shows what was really sent.
 */
#include <curl/curl.h>
#include <gmock/gmock.h>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/network/ZYL_Mgr_NetImage.h"
#include "ZYLILE/network/ZYL_Network.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Http.h"
#include "engine/widgets/Layout.h"
#include "tests/support/AssetFixtures.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedServer.h"

using namespace ZYL_Network;
using engine::Sprite;
using testing::ElementsAre;

namespace {

// Downloads honour the machine's proxy, which cannot reach our server.
[[maybe_unused]] const int kBypassProxy = setenv("no_proxy", "127.0.0.1", 1);

// The server is a member and the engine a base class, so the server starts after the engine and
// stops before it.
class Online : public testing::Test, public LogCapture, public BareEngine {
protected:
    std::string url(const std::string& name) const { return "http://" + server.host() + "/" + name; }
    void awaitReplies() { wait(0.05); }

    ScriptedServer server;
};

class NetImage : public Online {
protected:
    // The two pictures differ in width, so the width of a sprite's texture tells which of them it
    // shows.
    static constexpr float kPlaceholderWidth = 10;
    static constexpr float kPictureWidth = 50;

    NetImage() {
        EXPECT_TRUE(fixtures::halves(kPlaceholderWidth, 10, {}, {}).savePng(folder / "placeholder.png"));
        EXPECT_TRUE(fixtures::halves(kPictureWidth, 50, {}, {}).savePng(folder / "face.png"));
        // The body is read from face.png, which therefore has to be saved first.
        server.answer("face", {.body = picture()});
    }

    Sprite* show(const std::string& address, const std::string& cacheName = "1.jpg") {
        return scene().addChild(ZYL_Mgr_NetImage::createNetImage(address, cacheName, "placeholder.png"));
    }
    static float shownWidth(const Sprite* sprite) { return sprite->frame()->texture().size().width; }
    static std::string picture() { return ZYL_IO::file_get_contents("face.png"); }
    static std::string cached() { return ZYL_IO::file_get_contents(ZYL_IO::file_get_tmpPath("1.jpg")); }
};

TEST_F(NetImage, IsFetchedOnceAndThenShownAtOnce) {
    const Sprite* first = show(url("face"));
    EXPECT_EQ(shownWidth(first), kPlaceholderWidth);
    awaitReplies();
    EXPECT_EQ(shownWidth(first), kPictureWidth);
    // Only the texture is exchanged. The sprite keeps the size of the placeholder, so what is laid
    // out around it does not move.
    EXPECT_EQ(first->width(), kPlaceholderWidth);
    EXPECT_EQ(cached(), picture());

    // The width is read before the engine runs again, so this picture can only come from the
    // cache. The count of one request below confirms it.
    EXPECT_EQ(shownWidth(show(url("face"))), kPictureWidth);
    awaitReplies();
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(NetImage, OnlyAPictureFromTheWebIsShownAndCached) {
    // The body is a good picture, so the status alone must rule it out.
    server.answer("gone", {.status = 404, .body = picture()});
    server.answer("page", "<html>Sign in to this network</html>");
    server.answer("cut", {.body = picture().substr(0, 60)});
    // This file is a good picture as well. It would be shown if a local address were accepted, be
    // it directly or through the redirect.
    const std::string localFile = "file://" + folder / "face.png";
    server.answer("moved", {.status = 302, .headers = {{"Location", localFile}}});
    for (const std::string& address : {url("gone"), url("page"), url("cut"), url("moved"), localFile}) {
        const Sprite* sprite = show(address);
        awaitReplies();
        EXPECT_EQ(shownWidth(sprite), kPlaceholderWidth) << address;
        // All addresses share one cache name, so a file left behind by one would also spoil the
        // turns after it.
        EXPECT_EQ(cached(), "") << address;
    }
}

TEST_F(NetImage, ADamagedCacheFileIsFetchedAgainEvenForASpriteThatLeaves) {
    // This is the path that cached() reads, so the fetch must replace the file.
    folder.write("data/game_tmp/1.jpg", "damaged");
    // The sprite leaves the scene before the reply arrives. The picture is still written to the
    // cache, for the next sprite that wants it.
    show(url("face"))->removeFromParent();
    awaitReplies();
    EXPECT_EQ(cached(), picture());
}

TEST_F(NetImage, ACacheNameMustBeAPlainFileName) {
    for (const char* name : {"", "a/b.jpg", "../x.jpg", ".."}) show(url("face"), name);
    awaitReplies();
    // Names that could lead out of the cache folder are turned down before anything is requested.
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(NetImage, TakesTheImageViewsPlaceInALayout) {
    auto* layout = scene().addChild(engine::make<engine::Layout>());
    auto* view = layout->addChild(engine::make<engine::ImageView>(), 3);
    view->setContentSize({100, 100});
    view->setPosition(20, 30);
    // The view is replaced once the picture is there, so its pointer must not be used afterwards.
    ZYL_Mgr_NetImage::upNetLayoutImage(url("face"), "1.jpg", view);
    awaitReplies();

    ASSERT_EQ(layout->children().size(), 1u);
    const engine::Node& shown = *layout->children().front();
    // The view was 100 wide and the picture is 50, so the sprite is scaled by 2 to fill the same
    // space.
    EXPECT_EQ(shown.scaleX(), 100 / kPictureWidth);
    EXPECT_EQ(shown.position(), (engine::Vec2{20, 30}));
    EXPECT_EQ(shown.zOrder(), 3);
}

class Envelope : public Online {
protected:
    static constexpr const char* kKey = "shared secret";

    Envelope() { Http_setCrytionKey(kKey); }
    // The key is kept outside the fixture and would otherwise carry over to the tests that follow.
    ~Envelope() override { Http_setCrytionKey(""); }

    static std::string sealed(const std::string& text, const std::string& key = kKey) {
        return ZYL_Helper::AES256_encryptToBase64WithKey(text, key);
    }
    static std::string wrapped(const std::string& text) { return R"({"data":")" + text + R"("})"; }

    // Posts "ping" and returns what the callback got.
    std::string exchange(uint8_t mode, const ScriptedServer::Reply& reply) {
        server.answer("call", reply);
        // This text stays if the callback never runs, which sets that case apart from a reported
        // failure.
        std::string result = "no callback";
        const auto note = [&result](bool success, const std::string& body, const std::string& tag) {
            result = tag + (success ? " ok:" : " failed:") + body;
        };
        Http_post({.urlPrefix = url(""), .encryptionMode = mode}, "call", "ping", note, "tag");
        awaitReplies();
        return result;
    }
};

TEST_F(Envelope, SealsTheRequestAndOpensTheReply) {
    EXPECT_EQ(exchange(kPlain, {.body = "pong"}), "tag ok:pong");
    EXPECT_EQ(exchange(kEnvelope, {.body = sealed("pong")}), "tag ok:pong");
    EXPECT_EQ(exchange(kWrappedEnvelope, {.body = wrapped(sealed("pong"))}), "tag ok:pong");
    // A mode without a name of its own works like kWrappedEnvelope, as the fourth body below shows
    // too.
    EXPECT_EQ(exchange(7, {.body = wrapped(sealed(""))}), "tag ok:");
    Http_setCrytionKey("");
    EXPECT_EQ(exchange(kWrappedEnvelope, {.body = "pong"}), "tag ok:pong");

    // Sealing the same text with the same key gives the same result, so the bodies can be compared
    // directly. They stand in the order of the five exchanges.
    const std::string ping = sealed("ping");
    EXPECT_THAT(server.bodiesOf("call"), ElementsAre("ping", ping, wrapped(ping), wrapped(ping), "ping"));
}

TEST_F(Envelope, AReplyThatDoesNotOpenIsAFailure) {
    // One case for each step at which opening can fail: the status, the wrapping, the Base64 and
    // the key. The first body would open, so only its status makes it a failure. The callback gets
    // no text in any of them, not even the part that could be read.
    const ScriptedServer::Reply replies[] = {
        {.status = 500, .body = wrapped(sealed("pong"))},
        {.body = ""},
        {.body = sealed("pong")},
        {.body = R"({"data":"})"},
        {.body = wrapped("")},
        {.body = wrapped("not Base64")},
        {.body = wrapped(sealed("pong", "another key"))},
    };
    for (const auto& reply : replies) EXPECT_EQ(exchange(kWrappedEnvelope, reply), "tag failed:") << reply.body;
}

// A plain test is used because the fixture would start the engine before the key could be set.
TEST(EnvelopeKey, MayBeSetBeforeTheEngineStarts) {
    Http_setCrytionKey("early");
    const BareEngine game;
    EXPECT_NE(Http_encryption("ping", kEnvelope), "ping");
    Http_setCrytionKey("");
}

TEST_F(Online, AGetCarriesItsHeadersAndLeavesItsTimeoutsSet) {
    std::string reply;
    const auto note = [&reply](bool, const std::string& body, const std::string&) { reply = body; };
    // The request names no connect timeout, so the client's value must come through unchanged. The
    // read timeout is written to the client's shared options and stays there.
    const int connectTimeout = engine::httpClient().options.connectTimeoutSeconds;
    Http_get({.headers = {"", "Token:7"}, .readTimeout = 9, .sendImmediately = true}, url("call"), "", note, "");
    awaitReplies();

    // No answer was set for "call", so this is what the server replies by default.
    EXPECT_EQ(reply, "{}");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].headers["Token"], "7");
    EXPECT_EQ(engine::httpClient().options.readTimeoutSeconds, 9);
    EXPECT_EQ(engine::httpClient().options.connectTimeoutSeconds, connectTimeout);
}

class Download : public Online {
protected:
    static constexpr int kId = 5;

    // Returns the codes that the completion callback got.
    std::vector<int> download(const ScriptedServer::Reply& reply, const std::string& path, std::string address = "") {
        server.answer("file", reply);
        // The codes are collected in a list, so a callback that runs twice or not at all shows up
        // as well as a wrong code.
        std::vector<int> codes;
        const auto onComplete = [&](int id, int code) {
            EXPECT_EQ(id, kId);
            codes.push_back(code);
            // The file is read inside the callback, since that is the moment from which a caller
            // may rely on it. Data still waiting in a buffer would be missing here.
            if (code == CURLE_OK) fileAtCompletion = ZYL_IO::file_get_contents(path);
        };
        const auto onProgress = [this](int, double done, double total) { progress.push_back(done / total); };
        Http_download({address.empty() ? url("file") : address, path}, onComplete, onProgress, kId);
        awaitReplies();
        return codes;
    }

    std::string fileAtCompletion;
    std::vector<double> progress;
};

TEST_F(Download, TheFileIsWholeWhenTheCallbackRuns) {
    // The zero bytes would end the data early if it were handled as a C string anywhere on the
    // way.
    const std::string bytes = std::string(300'000, '\0') + "the end";
    EXPECT_THAT(download({.body = bytes}, folder / "file"), ElementsAre(CURLE_OK));
    // Compared outside the macro, so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(fileAtCompletion == bytes);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);
    // This looks for a value that is not below its successor. Finding none means that the progress
    // rises with every report.
    EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());
}

TEST_F(Download, EveryFailureReachesTheCallback) {
    EXPECT_THAT(download({.status = 404}, folder / "file"), ElementsAre(CURLE_HTTP_RETURNED_ERROR));
    // A redirect is not followed but counts as a failure, like any other status that brings no
    // file.
    EXPECT_THAT(download({.status = 302}, folder / "file"), ElementsAre(CURLE_HTTP_RETURNED_ERROR));
    // This device can be opened, but refuses every write as if the disk were full. The next path
    // cannot even be opened. Both give the same code, but only the second is logged, hence the
    // count of 1.
    EXPECT_THAT(download({}, "/dev/full"), ElementsAre(CURLE_WRITE_ERROR));
    EXPECT_THAT(download({}, folder / "no/such/folder"), ElementsAre(CURLE_WRITE_ERROR));
    EXPECT_EQ(count("can not create file"), 1);
}

TEST_F(Download, SpeaksOnlyHttpAndHttps) {
    const std::string secret = folder.write("secret", "not for the network");
    // The second address has no scheme. libcurl would guess one, so it has to be refused before
    // that.
    for (const std::string& address : {"file://" + secret, server.host() + "/file"}) {
        EXPECT_THAT(download({}, folder / "file", address), ElementsAre(CURLE_UNSUPPORTED_PROTOCOL)) << address;
        EXPECT_EQ(ZYL_IO::file_get_contents(folder / "file"), "") << address;
    }
    EXPECT_TRUE(server.requests().empty());
}

// Takes libcurl's five real seconds.
TEST_F(Download, AStalledServerIsGivenUp) {
    EXPECT_THAT(download({.stalls = true}, folder / "file"), ElementsAre(CURLE_OPERATION_TIMEDOUT));
}

TEST(DownloadUnderWay, IsAbandonedWithoutACallbackWhenTheEngineEnds) {
    // Declared outside the block, so that the server outlives the engine. If it closed the
    // connection first, the transfer would end by itself.
    ScriptedServer server;
    server.answer("file", {.stalls = true});
    // The callback holds a copy of this pointer. A count of 1 at the end proves that the abandoned
    // download has let go of its callback.
    const auto heldByCallback = std::make_shared<int>();
    {
        const BareEngine game;
        const auto onComplete = [heldByCallback](int, int) { ADD_FAILURE(); };
        Http_download({"http://" + server.host() + "/file", game.folder / "file"}, onComplete, nullptr, 0);
        // The engine may end only after the request has arrived, or there would be no download
        // under way to abandon.
        server.awaitRequests(1);
    }
    EXPECT_EQ(heldByCallback.use_count(), 1);
}

}  // namespace
