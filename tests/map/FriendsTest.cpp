/*
 * Plays the friends panel from the map: logging in, exchanging gifts, and what happens when the
 * backend or the login fails. Each test gets its own game from the fixture and usually starts with
 * connect(), which opens the panel and collects the login reward. Credits are compared once they
 * have come to rest.
 */
#include "map/fbLayer.h"
#include "map/friendsLayer.h"
#include "online/notifications.h"
#include "shell/netLoading.h"
#include "tests/map/MapGame.h"

namespace {

// The login reward of 1,000,000 comes on top of the starting 50,000.
constexpr int64_t kConnectedCredits = 50'000 + 1'000'000;
constexpr int64_t kGift = 200'000;

class Friends : public testing::Test {
protected:
    // The friends button is the left one of two that look alike.
    void openPanel() {
        game.tap(game.findFrames("buttou.png").front());
        game.wait(2);
        if (game.find<fbLayer>()) game.press("connectbut.png");
    }

    void connect() {
        openPanel();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game.shows("You get 1,000,000 Credits."));
        game.press("surebut.png");
    }

    size_t count(const char* frame) { return game.findFrames(frame).size(); }

    MapGame game;
};

TEST_F(Friends, GiftsGoBothWaysAndAreRememberedAfterARestart) {
    connect();
    EXPECT_TRUE(game.shows("Robin Roamer") && game.shows("Maya Chen") && game.shows("Ingrid Berg"));

    game.press("takebg.png");
    EXPECT_TRUE(game.shows("You get 200,000 coins"));
    game.press("surebut.png");
    for (const char* button : {"helpbg.png", "askbut.png", "sendbut.png", "invitebut.png"}) {
        game.press(button);
        EXPECT_EQ(game.find<netLoading>(), nullptr) << button;
    }

    // The second round repeats the checks on a panel reopened after the restart at the end of the
    // first.
    for (const char* moment : {"now", "after a restart"}) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(count("takebg.png") + count("helpbg.png"), 0U);
        EXPECT_EQ(count("askbut.png"), 2U);
        EXPECT_EQ(count("sendbut.png"), 2U);
        EXPECT_TRUE(game.restsAt(kConnectedCredits + kGift));
        game.comeBack();
        openPanel();
    }
}

// Two requests for the same gift are sent before the panel goes, and the answers must still add it
// exactly once. Do not use panel after its removal.
TEST_F(Friends, AGiftIsCreditedOnceEvenIfThePanelClosesFirst) {
    connect();
    auto* panel = game.find<friendsLayer>();
    panel->getTake(0);
    panel->getTake(0);
    panel->removeFromParent();  // In the same frame: a tap would wait for the answers.
    EXPECT_TRUE(game.restsAt(kConnectedCredits + kGift));
    openPanel();
    EXPECT_EQ(count("takebg.png"), 0U);
}

TEST_F(Friends, ARowWhoseFriendIsGoneDoesNothing) {
    connect();
    notify::now(notify::kFriendData, "?");  // Empties the list but leaves the rows.
    for (const char* button : {"takebg.png", "helpbg.png", "askbut.png", "sendbut.png"}) {
        game.press(button);
        EXPECT_EQ(game.find<netLoading>(), nullptr) << button;
    }
    EXPECT_TRUE(game.restsAt(kConnectedCredits));
}

TEST_F(Friends, WithTheBackendDownTheGiftWaits) {
    connect();
    game.platform().setBackendUp(false);
    game.press("takebg.png");
    EXPECT_TRUE(game.shows("Connect Failed!"));
    EXPECT_EQ(game.find<netLoading>(), nullptr);
    EXPECT_EQ(game.savedGold(), kConnectedCredits);

    // Closes the message, so that the same button can be pressed again; the failed attempt must
    // not have used up the gift.
    game.back();
    game.platform().setBackendUp(true);
    game.press("takebg.png");
    EXPECT_TRUE(game.restsAt(kConnectedCredits + kGift));
}

TEST_F(Friends, ASecondLoginAnswerOpensNoSecondPanel) {
    connect();
    notify::now(notify::kSocialConnect, "1");
    EXPECT_EQ(game.findAll<friendsLayer>().size(), 1U);
}

TEST_F(Friends, ARefusedLoginSaysSo) {
    // Set before the panel opens, and connect() is not used, because it insists on the reward.
    game.platform().refuseLogins(true);
    openPanel();
    EXPECT_TRUE(game.shows("connect error!"));
    EXPECT_EQ(game.find<friendsLayer>(), nullptr);
}

}  // namespace
