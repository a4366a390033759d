/*
 * Plays through complete launches and judges them by what they leave behind: saved gold and gems,
 * log lines, the scene on show, the analytics file and the rows in the backend's database. The
 * fixture holds one game that is not launched at construction, so a test can prepare the platform
 * first. restart() closes it and launches it again on the same data folder, which shows what was
 * really stored. Calls to online() that need the backend or the store are followed by settle(),
 * because their results arrive while time passes. The last test leaves the fixture aside and
 * connects a player to a second backend through a settings file.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "backend/LocalBackend.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "online/Deployment.h"
#include "online/GameComponent.h"
#include "online/notifications.h"
#include "shell/loadScene.h"
#include "tests/support/HeardNotifications.h"
#include "tests/support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The whole game, on the desktop's own backend and Java side.
class Desktop : public testing::Test {
protected:
    // Long enough for an ordinary start to leave loadScene; a test that still finds the scene
    // after this wait takes the start as stopped.
    static constexpr double kLoadingSeconds = 2;

    void launch() {
        game.launch();
        game.wait(kLoadingSeconds);
    }
    void restart() {
        game.close();
        launch();
    }
    void settle() { game.wait(0.5); }
    static GameComponent& online() { return *GameComponent::getInstance(); }
    // Queries the backend's database file directly, so it sees what the backend stored rather than
    // what the game believes. A row is the user, then "yes" once verified.
    std::vector<backend::Database::Row> orders() const {
        return backend::Database(game.dataFolder() + "/backend/backend.db").run("SELECT user, verified FROM orders");
    }
    // Asks for the list, waits for the reply, then collects the pointers. The caller does not own
    // them, and the test asks again after a restart instead of keeping the old ones.
    std::vector<Friend*> openFriendList() {
        online().getFriendListFromFB();
        settle();
        std::vector<Friend*> friends;
        online().getGameFriendList(friends);
        return friends;
    }

    // The starting gold of 1000 is part of the sums below: 1000 + 2,250,000 = 2,251,000.
    TestGame game{{.saved = {{"save_gold", "1000"}}, .launch = false}};
};

TEST_F(Desktop, TheFirstStartLogsInWithNoSetUp) {
    launch();
    const std::string name = online().userName;
    EXPECT_NE(name, "");
    EXPECT_EQ(game.find<loadScene>(), nullptr);
    restart();
    EXPECT_EQ(online().userName, name);
    // The key must not appear in the log, not even once over two starts.
    EXPECT_EQ(game.log.count(deployment().keys.begin()->second.apiKey), 0);

    game.close();
    EXPECT_THAT(engine::files::read(game.dataFolder() + "/analytics.jsonl").value_or(""),
                HasSubstr(R"("call":"setAccountType","type":1})"));
}

// All three conditions must hold: a newer version, the force flag and a backend that can deliver
// the reply. With the backend down the game has to start as usual.
TEST_F(Desktop, OnlyAForcedNewerVersionStopsTheGame) {
    const struct {
        backend::VersionReply reply;
        bool backendUp;
        bool stops;
    } cases[] = {
        {{.gameVersion = "99.5", .forceUpdate = 0}, true, false},
        {{.gameVersion = "1.0", .forceUpdate = 1}, true, false},
        {{.gameVersion = "99.5", .forceUpdate = 1}, false, false},
        {{.gameVersion = "99.5", .forceUpdate = 1}, true, true},
    };
    for (const auto& c : cases) {
        // The reply and the backend's state are set between closing and launching, so they are in
        // place when the new run asks for its version.
        game.close();
        game.platform().setVersionReply(c.reply);
        game.platform().setBackendUp(c.backendUp);
        launch();
        EXPECT_EQ(game.shows("New version available!"), c.stops);
        EXPECT_EQ(game.find<loadScene>() != nullptr, c.stops);
    }

    // Continues from the last case, so the stopping case has to stay at the end of the table.
    // Following the link closes the dialog but does not let the player past loadScene.
    game.tap("surebut.png");
    game.wait(kLoadingSeconds);
    EXPECT_EQ(game.log.count("desktop: open link"), 1);
    EXPECT_FALSE(game.shows("New version available!"));
    EXPECT_NE(game.find<loadScene>(), nullptr);
}

TEST_F(Desktop, GoingToTheBackgroundSetsTheReminders) {
    launch();
    game.engine().enterBackground();
    game.engine().enterForeground();
    settle();
    EXPECT_EQ(game.log.count("desktop: reminder"), 2);
}

// The first purchase brings 2,250,000 gold and the second 65 gems. The refused third one must
// change neither balance and leave no order, hence exactly two rows.
TEST_F(Desktop, TheSandboxStoreSellsAndVerifiesUnlessItRefuses) {
    launch();
    const int64_t gems = game.savedGems();
    online().buyCoin(ResComponent::kCreditPack, 1, 0);
    online().buyCoin(ResComponent::kGemPack, 2, 0);
    settle();
    game.platform().refusePurchases(true);
    online().buyCoin(ResComponent::kCreditPack, 6, 0);
    settle();

    EXPECT_EQ(game.savedGold(), 2'251'000);
    EXPECT_EQ(game.savedGems(), gems + 65);
    const auto verified = ElementsAre(online().userName, "yes");
    EXPECT_THAT(orders(), ElementsAre(verified, verified));
    const auto records = backend::Database(game.dataFolder() + "/backend/backend.db").run("SELECT record FROM orders");
    EXPECT_THAT(records, testing::Each(ElementsAre(HasSubstr(R"("gameOrder":")")))) << "the game's id comes back";
}

// The player is paid at once although no order reaches the database. The backend answers again
// after the restart, and the pending record is uploaded then. The second restart shows that the
// record was cleared: still one order, one success line and no second payment.
TEST_F(Desktop, APurchaseMadeWhileTheBackendIsDownIsPaidOnceAndUploadedAfterARestart) {
    launch();
    game.platform().setBackendUp(false);
    online().buyCoin(ResComponent::kCreditPack, 1, 0);
    settle();
    EXPECT_EQ(game.savedGold(), 2'251'000);
    EXPECT_THAT(orders(), IsEmpty());

    restart();
    restart();
    EXPECT_EQ(game.savedGold(), 2'251'000);
    EXPECT_THAT(orders(), ElementsAre(ElementsAre(online().userName, "yes")));
    EXPECT_EQ(game.log.count("update server payment record success"), 1);
}

TEST_F(Desktop, TheSampleFriendsHavePicturesAGiftAndARequest) {
    launch();
    game.platform().refuseLogins(true);
    online().FBLogin();
    settle();
    EXPECT_FALSE(online().isFBLogined());
    game.platform().refuseLogins(false);
    online().FBLogin();
    settle();

    std::vector<Friend*> friends = openFriendList();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0]->waitingGifts, 1);
    EXPECT_EQ(friends[1]->friendAsked, 1);
    for (const std::string& url :
         {online().getFBIcon(), friends[0]->picture, friends[1]->picture, friends[2]->picture}) {
        // Fetches the picture with the game's own HTTP options and decodes it, so an address that
        // answers with something other than an image fails too.
        EXPECT_NE(engine::Sprite::fromImageBytes(engine::performHttp({.url = url}, engine::httpClient().options).body),
                  nullptr)
            << url;
    }
    {
        // Has its own block so that the listener is gone before the restart. The three requests
        // may be answered in any order, hence the unordered comparison.
        HeardNotifications heard{notify::kFriendData, notify::kInviteResult};
        online().collectGift(friends[0]);
        online().sendGiftToFriend(friends[2]);
        online().inviteFriend({});
        settle();
        EXPECT_THAT(heard.take(), testing::UnorderedElementsAre("notify_friend_data:5_1", "notify_friend_data:3",
                                                                "notify_get_invite_result:1"));
    }

    // There is no new FBLogin() here: the account must come from storage. The collected gift is
    // gone and the sent one remembered, while the request nobody answered is still open.
    restart();
    EXPECT_EQ(online().getFBName(), "Robin Roamer");
    friends = openFriendList();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0]->waitingGifts, 0);
    EXPECT_EQ(friends[1]->friendAsked, 1);
    EXPECT_EQ(friends[2]->giftSent, 1);
}

// A rateCoin of 77 can only have come from the remote backend, as the default is 1000, and the
// absent backend folder shows that no local one was started beside it.
TEST(DeploymentSettings, PointTheGameAtAnotherBackend) {
    const LogCapture log;
    const TempFolder studio;
    backend::LocalBackend remote({.folder = studio.path(), .pictures = ""});
    remote.setVersionReply({.rateCoin = 77});
    const std::string data = studio / "player";
    // The certificate path is relative to the settings file: from the player folder it leads up to
    // the folder the remote backend works in. Doubled braces are literal ones for fmt.
    studio.write("player/deployment.json",
                 fmt::format(R"({{"backendHost":"{}","caFile":"../certificate.pem",
                                  "channels":{{"10":{{"appId":"{}","apiKey":"{}"}}}}}})",
                             remote.host(), remote.credentials().appId, remote.credentials().apiKey));
    Harness player({.dataFolder = data});
    player.launch();
    player.wait(0.2);
    EXPECT_EQ(GameComponent::getInstance()->rateCoin, 77);
    EXPECT_FALSE(std::filesystem::exists(data + "/backend"));
}

}  // namespace
