/*
 * Runs the game's online services in a test, with the backend, the Java side, the clock and the
 * writable folder under the test's control. The fixture starts a run in its constructor; restart
 * ends it and starts another, while the folder, the server's script and the Java side's messages
 * carry over. Work happens only as the engine is stepped, so helpers that trigger something settle
 * afterwards.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "ZYLILE/core/GameModel.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "online/Deployment.h"
#include "online/GameComponent.h"
#include "online/notifications.h"
#include "online/platBridge.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "tests/support/HeardNotifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what the game sends, as "id:payload", and never answers.
struct SilentJavaSide : JavaSide {
    void postMsgFromC(int id, const std::string& payload) override {
        messages.push_back(std::to_string(id) + ":" + payload);
    }
    std::vector<std::string> take() { return std::exchange(messages, {}); }

    std::vector<std::string> messages;
};

// The online services without any screen, between a scripted HTTPS backend and a Java side that the test plays.
class Online : public testing::Test {
protected:
    static constexpr int kStoreChannel = 10;
    static constexpr char kAppId[] = "the-app-id";
    static constexpr char kApiKey[] = "the-api-key";

    Online() { restart(); }

    // A new run on the same writable folder.
    void restart(int channel = kStoreChannel) {
        // Needed before emplace, which would otherwise destroy the old engine while heard still
        // exists.
        quit();
        run.emplace(engine::EngineConfig{.assetFolder = ROAMWELL_SOURCE_DIR "/Resources",
                                         .writableFolder = folder.path(),
                                         .seed = 1,
                                         .wallClockMillis = 1'700'000'000'000});
        engine::service<GameModel>().m_nNetChannelID = channel;
        gameData::getInstance()->loadSpecialSale("xml/specialSale.xml");
        deployment() = {.testHost = "",
                        .backendHost = server.host(),
                        .keys = {{channel, {kAppId, kApiKey}}},
                        .caFile = tls.certificate,
                        .supportAddress = "help@example.com"};
        plat_connect(&java);
        ZYL_App::getInstance()->start();
        // Created last, so notifications sent while the game starts are not recorded.
        heard.emplace(std::initializer_list<const char*>{
            notify::kGetVersion, notify::kHalfBuy, notify::kSocialConnect, notify::kFriendData, notify::kHttpError,
            notify::kFriendAsk, notify::kFriendSend, notify::kInviteList, notify::kInviteResult, notify::kSocialLike,
            notify::kAdReceive, notify::kAdReady, notify::kGooglePlus});
    }
    void quit() {
        // The listener goes before the engine it was created on.
        heard.reset();
        run.reset();
    }

    // Long enough for any chain of calls, and for the notification pump.
    void settle() { run->runFor(0.5); }
    void fromJava(int id, const std::string& payload) {
        // The game handles the message in a later frame, so without settling a test would look too
        // early.
        plat_receive(std::to_string(id), payload);
        settle();
    }
    void logInAs(const std::string& name) {
        // The name goes into the JSON unescaped, so it must hold no quotes or backslashes. The
        // answer stays scripted for later logins.
        server.answer("userLogin", {.body = R"({"userName":")" + name + R"("})"});
        game().InitGameData();
        settle();
    }

    // A missing file reads as empty text, like a file of no bytes.
    std::string fileBytes(const std::string& name) const { return engine::files::read(folder / name).value_or(""); }
    static GameComponent& game() { return *GameComponent::getInstance(); }
    static levelData& player() { return *levelData::getInstace(); }

    LogCapture log;
    TempFolder folder;
    // Members are built in this order and destroyed in reverse: the certificate needs the folder,
    // the server needs the certificate, and the run must end before the Java side and server it
    // uses.
    const backend::TlsFiles tls = backend::loadCertificate(folder.path());
    ScriptedServer server{tls};
    SilentJavaSide java;
    std::optional<engine::Engine> run;
    std::optional<HeardNotifications> heard;
};

// The record files' encoding, spelled out apart from the game's own stream.
inline std::string littleEndian(size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

// A two-byte length and then the characters, so "A" becomes 01 00 41.
inline std::string storedText(const std::string& text) {
    return littleEndian(text.size(), 2) + text;
}
