/*
 * Drives login, the encrypted user file, the version reply, advertisements and the social account
 * against a scripted server. A test scripts the answer first, then makes the call that sends the
 * request, and where a reply is awaited settle() lets it arrive before names, request bodies or
 * file bytes are compared. header() builds the plain bytes of a user file, so the same helper
 * serves as input through writeUserFile() and as the expectation for userFile(). The folder and
 * the server's list of requests outlive restart(), which is how a test can tell what a second
 * start remembered.
 */
#include <fmt/format.h>

#include "ZYLILE/core/ZYL_Helper.h"
#include "online/gameAD.h"
#include "tests/online/Online.h"

namespace {

class Session : public Online {
protected:
    static constexpr int kWholeText = -1;

    // Decrypts a copy of the file's bytes in place. A file that does not exist comes out as an
    // empty string, which the damaged-file test uses to show that no further copy was made.
    std::string userFile(const std::string& name = "userData.txt") const {
        std::string bytes = fileBytes(name);
        ZYL_Helper::decryption(bytes, kWholeText);
        return bytes;
    }
    void writeUserFile(std::string bytes) const {
        ZYL_Helper::encryption(bytes, kWholeText);
        folder.write("userData.txt", bytes);
    }
    // Version text, name and a four-byte friend count, in that order. With no friends this is the
    // complete file; otherwise the caller appends the friend records.
    static std::string header(const std::string& name, size_t friends = 0) {
        return storedText("ver:1.49") + storedText(name) + littleEndian(friends, 4);
    }
    // An empty name is how the game asks the server for a new user.
    static std::string loginOf(const std::string& name) {
        return R"({"userName":")" + name + R"(","deviceNumber":""})";
    }
};

TEST_F(Session, TheFirstStartGetsANameAndLaterOnesKeepIt) {
    server.answer("userLogin", R"({"userName":"abc"})");
    game().InitGameData();
    // No reply has been handled yet, so the file is already written at this point, with an empty
    // name.
    EXPECT_EQ(userFile(), header(""));
    settle();
    EXPECT_EQ(userFile(), header("abc"));

    restart();
    // The server now offers another name, but the one on disk was sent with the request and has to
    // win.
    logInAs("someone else");
    EXPECT_EQ(userFile(), header("abc"));
    EXPECT_THAT(server.bodiesOf("userLogin"), ElementsAre(loginOf(""), loginOf("abc")));
}

// The replies are a server error, a page that is not JSON, JSON of the wrong type and JSON cut
// short. The file is written once, before the loop, so a name lost in one round would stay lost in
// the next.
TEST_F(Session, AFailedLoginCostsNobodyTheirName) {
    const ScriptedServer::Reply replies[] = {
        {.status = 500}, {.body = "<html>Welcome to the hotel</html>"}, {.body = "[]"}, {.body = R"({"userNa)"}};
    writeUserFile(header("abc"));
    for (const auto& reply : replies) {
        restart();
        server.answer("userLogin", reply);
        game().InitGameData();
        settle();
        EXPECT_EQ(game().userName, "abc") << reply.body;
        EXPECT_EQ(userFile(), header("abc")) << reply.body;
    }
    // One request per start: a failed login is not repeated within the same run.
    EXPECT_EQ(server.requests().size(), std::size(replies));
}

TEST_F(Session, AnUnknownNameAsksForANewUserThreeTimesAtMost) {
    writeUserFile(header("abc"));
    server.answer("userLogin", R"({"error":"who?"})");
    game().InitGameData();
    settle();
    // The scripted error answers every request, so the game tries its own name once, then an empty
    // name three times, and stops.
    EXPECT_THAT(server.bodiesOf("userLogin"), ElementsAre(loginOf("abc"), loginOf(""), loginOf(""), loginOf("")));
}

// What can be read before the damage is kept. A copy is set aside when a non-empty file does not
// yield its name or carries the older version. The cut at 16 bytes lies behind the name, so "abc"
// survives; the cut at 13 falls before its end, so the name is lost and the bytes are kept. A
// count of 0xffffffff is -1 as a signed number and gives no friends, while 0x7fffffff stops after
// the one record present.
TEST_F(Session, ADamagedUserFileGivesUpOnlyWhatIsUnreadableAndKeepsIt) {
    const std::string ann = storedText("u1") + storedText("s1") + storedText("Ann") + storedText("url");
    const struct {
        const char* name;
        std::string bytes;
        const char* userName;
        size_t friends;
        bool setAside = false;
    } cases[] = {
        {"whole", header("abc", 2) + ann + ann, "abc", 2},
        {"count beyond the data", header("abc", 0x7fffffff) + ann, "abc", 1},
        {"negative count", header("abc", 0xffffffff), "abc", 0},
        {"cut in a friend", header("abc", 2) + ann + ann.substr(0, ann.size() - 1), "abc", 1},
        {"cut in the count", header("abc").substr(0, 16), "abc", 0},
        {"empty", "", "", 0},
        {"cut in the name", header("abc").substr(0, 13), "", 0, true},
        {"older", storedText("ver:1.48") + storedText("abc"), "", 0, true},
        {"six bytes", "\xff\xff\xff\xff\xff\xff", "", 0, true},
    };
    std::vector<std::string> setAside;
    for (const auto& c : cases) {
        writeUserFile(c.bytes);
        // The game is not restarted between cases, so a load must also clear the name and friends
        // left by the previous one.
        game().loadLocalUserData();
        EXPECT_EQ(game().userName, c.userName) << c.name;
        EXPECT_EQ(FriendComponent::getInstance()->gameFriends().size(), c.friends) << c.name;
        if (c.setAside) setAside.push_back(c.bytes);
    }
    // Runs one step past the end on purpose. Three cases are set aside as copies 1 to 3, in table
    // order, and copy 4 must not exist.
    for (size_t i = 0; i <= setAside.size(); ++i) {
        const std::string aside = "userData.txt.damaged-" + std::to_string(i + 1);
        EXPECT_EQ(userFile(aside), i < setAside.size() ? setAside[i] : "") << aside;
    }
    EXPECT_EQ(log.count("The old file is kept as " + folder / "userData.txt.damaged-"), std::ssize(setAside));

    // Loading an intact file and saving it again must reproduce it byte for byte.
    writeUserFile(cases[0].bytes);
    game().loadLocalUserData();
    game().saveUserDataLocal();
    EXPECT_EQ(userFile(), cases[0].bytes);
}

// A missing or wrongly typed value leaves its default, and a negative rateCoin becomes 0. Garbage
// with a good status still reports 1; a complete body with status 500 reports 0 and changes
// nothing.
TEST_F(Session, TheVersionReplySetsOnlyWhatItHoldsAndAlwaysAnswers) {
    const char* full = R"({"gameConfig":{"gameVersion":"1.5","forceUpdate":1},
                           "funSwitch":{"rateOpen":0,"rateCoin":7,"ad":30,"adPercent":40}})";
    const char* untouched = "/0 -1/1000 0/0";
    const struct {
        ScriptedServer::Reply reply;
        const char* notification;
        const char* switches;
    } cases[] = {
        {{.body = full}, "notify_get_ver:1", "1.5/1 0/7 30/40"},
        {{.body = R"({"funSwitch":{"rateCoin":-5}})"}, "notify_get_ver:1", "/0 -1/0 0/0"},
        {{.body = R"({"gameConfig":{"forceUpdate":1,"gameVersion":2},"funSwitch":[]})"},
         "notify_get_ver:1",
         "/1 -1/1000 0/0"},
        {{.body = "garbage"}, "notify_get_ver:1", untouched},
        {{.status = 500, .body = full}, "notify_get_ver:0", untouched},
    };
    for (const auto& c : cases) {
        restart();
        server.answer("getVersion", c.reply);
        // The quote inside the channel name has to arrive escaped in the request body checked at
        // the end.
        plat_receive("1", R"({"app_channel":"a\"b"})");
        game().getGameVersion();
        settle();
        EXPECT_THAT(heard->take(), ElementsAre(c.notification));
        EXPECT_EQ(fmt::format("{}/{} {}/{} {}/{}", game().gameVersion, game().forceUpdate, game().rateOpen,
                              game().rateCoin, game().ad, game().adPercent),
                  c.switches);
    }
    EXPECT_EQ(server.bodiesOf("getVersion").at(0), R"({"platform":"a\"b"})");
}

TEST_F(Session, AdsComeAsOftenAsTheSwitchesSay) {
    // 101 times 100, so a setting of 50 should send about 10,100 * 50 / 101 = 5000 advertisements,
    // 100 about 10,000, and 101 all 10,100 of them.
    constexpr int kTries = 10'100;
    // About four standard deviations for an even chance over this many tries. Where none are
    // expected, the check below allows no deviation.
    constexpr int kTolerance = 200;
    const struct {
        int ad, adPercent, network, house;
    } cases[] = {{0, 50, 0, 0}, {50, 0, 5000, 0}, {100, 100, 0, 10'000}, {101, 30, 3000, 7100}};
    for (const auto& c : cases) {
        game().ad = c.ad;
        game().adPercent = c.adPercent;
        for (int i = 0; i < kTries; ++i) gameAD::getInstance()->showAd();
        const auto sent = java.take();
        const auto expectAbout = [&](const std::string& networks, int wanted) {
            const auto count = std::ranges::count(sent, R"(40:{"action":"show","type":2,"plat":")" + networks + "\"}");
            EXPECT_NEAR(count, wanted, wanted == 0 ? 0 : kTolerance) << c.ad << " " << c.adPercent << " " << networks;
        };
        expectAbout("mopub", c.network);
        expectAbout("vud,mopub", c.house);
    }
}

TEST_F(Session, TheSocialAccountsUserReplacesTheDevices) {
    logInAs("device");
    server.answer("FaceBook_Login", R"({"userData":{"userName":"social"}})");

    game().FBLogin();
    fromJava(kMsgSocialLogin, "0");
    EXPECT_THAT(heard->take(), ElementsAre("notify_fb_connect:0"));
    EXPECT_THAT(server.bodiesOf("FaceBook_Login"), IsEmpty());

    // Id, name and picture address, split by the separator. The earlier "0" was a refusal, which
    // must not reach the server.
    fromJava(kMsgSocialLogin, "77@_@Zoë@_@url");
    EXPECT_THAT(heard->take(), ElementsAre("notify_fb_connect:1"));
    EXPECT_THAT(server.bodiesOf("FaceBook_Login"),
                ElementsAre(R"({"userName":"device","fbId":"77","deviceNumber":""})"));
    EXPECT_EQ(game().userName, "social");
    EXPECT_EQ(game().getFBName(), "Zoë");

    server.answer("FaceBook_Login", R"({"userData":"garbage"})");
    // Two fields instead of three, so the id stays 77, and the unusable userData leaves the name
    // alone.
    fromJava(kMsgSocialLogin, "too@_@short");
    EXPECT_EQ(game().userName, "social");
    EXPECT_EQ(game().getFBId(), "77");
}

}  // namespace
