/*
 * Runs the message bridge between the game and its Java side in both directions. Outgoing calls
 * are compared with what the fixture's Java side recorded, each message written as its id, a colon
 * and the payload. Incoming messages go through plat_receive or fromJava, and the tests then look
 * at callbacks, notifications, the player's gold or the next outgoing message. The app description
 * takes effect at once, but notifications and purchases are looked at only after settle() or a
 * step of the run. java.take() also empties the record, so a loop can compare each case by itself.
 */
#include <fmt/format.h>

#include <ctime>
#include <thread>

#include "engine/core/Clock.h"
#include "online/SDKManager.h"
#include "online/ZYL_Plat.h"
#include "tests/online/Online.h"

using namespace std::string_literals;
using testing::EndsWith;

namespace {

using Bridge = Online;

SDKManager& sdk() {
    return *SDKManager::getInstance();
}

// Milliseconds for a local time on 15 January 2024; the month stays 0 from the braces. The -1 lets
// mktime work out daylight saving, and the widening to 64 bits comes before the multiplication so
// that the product fits.
int64_t localMillis(int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mday = 15;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    time.tm_isdst = -1;
    return int64_t{std::mktime(&time)} * 1000;
}

TEST_F(Bridge, ValuesCannotBreakOutOfTheirJson) {
    plat_AddLocalNotification("a\"", "b\\\n好", 5, "");
    // Without escaping, this id would close its own string and add a second "money" field of 9 to
    // the order.
    sdk().payToBuyCoin(1, "\",\"money\":9", "0", 0, 1, "\"");
    sdk().inviteFriends({"1", "\""}, nullptr, "\"hi\"");
    ZYL_Plat_Google_Services::share("\"");
    ZYL_Plat_Ad::showAd(2, "\"");
    EXPECT_THAT(java.take(),
                ElementsAre(R"(12:{"id":"a\"","body":"b\\\n好","time":5,"type":""})",
                            R"(16:{"channel":0, "money":1, "id":"\",\"money\":9", "ex":"0","rate":1,"gameOrder":"\""})",
                            R"(37:{"inviteInfo":"\"hi\"","friends":"1,\""})", R"(50:{"func":"share","info":"\""})",
                            R"(40:{"action":"show","type":2,"plat":"\""})"));
}

TEST_F(Bridge, AnInvitationNamesTenFriendsAtMost) {
    sdk().inviteFriends(std::vector<std::string>(10, "x"), nullptr, "");
    // Eleven friends are not cut down to ten: the message still goes out, but with an empty list.
    sdk().inviteFriends(std::vector<std::string>(11, "x"), nullptr, "");
    EXPECT_THAT(java.take(), ElementsAre(EndsWith(R"("x,x,x,x,x,x,x,x,x,x"})"), EndsWith(R"("friends":""})")));
}

TEST_F(Bridge, TheDescriptionAppliesAtOnceAndFillsTheSupportMail) {
    // The version is a number here rather than text, and the mail leaves it blank. The garbage
    // that follows must not wipe the description already taken in.
    plat_receive("1", R"({"app_name":"Slots","version":2,"deviceName":"D","phoneModel":"M","phoneVersion":"V"})");
    plat_receive("1", "garbage");
    sdk().openMailToSupport();
    EXPECT_THAT(java.take(), ElementsAre("3:Slots Support@_@Hi,<br /><br /><br /><br /><br />System Info:<br />"
                                         "Device: D<br />DeviceMode: M <br />OS: V<br />Version:"
                                         "@_@help@example.com@_@"));
}

TEST_F(Bridge, FriendListsComeInTriples) {
    std::string got;
    const auto note = [&got](const std::vector<SocialUserData*>& users, bool success) {
        got = success ? "ok" : "failed";
        for (const SocialUserData* user : users) got += fmt::format(" {}/{}/{}", user->id, user->name, user->icon);
    };
    sdk().getSocialFriendList(note);
    sdk().getSocialInviteFriendList(note);
    // Neighbouring cases expect different results, because got is not cleared in between and a
    // callback that never came would otherwise pass unseen. Empty fields keep their place, so user
    // 1 has no icon and user 2 still starts at the fourth field. An incomplete last triple is
    // dropped.
    const struct {
        int id;
        const char* payload;
        const char* result;
    } cases[] = {
        {kMsgFriendList, "0", "failed"},
        {kMsgFriendList, "1@_@李@_@@_@2@_@b@_@u", "ok 1/李/ 2/b/u"},
        {kMsgFriendList, "1@_@a@_@u@_@left over", "ok 1/a/u"},
        {kMsgInvitableList, "word", "failed"},
        {kMsgInvitableList, "1@_@a@_@u", "ok 1/a/u"},
    };
    for (const auto& c : cases) {
        fromJava(c.id, c.payload);
        EXPECT_EQ(got, c.result) << c.payload;
    }
}

TEST_F(Bridge, AdAndSocialResultsBecomeNotificationsWhenWellFormed) {
    // Only a true isReady is announced; the number 1 does not count as true. Of the two messages
    // with id 50, the one without "ret" is dropped and the other is passed on whole.
    plat_receive("42", R"({"plat":"a","isReady":true})");
    plat_receive("42", R"({"plat":"b","isReady":false})");
    plat_receive("42", R"({"plat":"c","isReady":1})");
    plat_receive("50", R"({"func":"plus"})");
    plat_receive("50", R"({"func":1,"ret":2})");
    // The id is read leniently, so this one counts as 38. The next is 2^32 + 41, which must be
    // refused rather than wrap round to 41.
    plat_receive(" 38th", "liked");
    plat_receive("4294967337", "41, were it cut to 32 bits");
    settle();
    EXPECT_THAT(heard->take(),
                testing::UnorderedElementsAre("mac_notify_ad_ready:a", R"(mac_notify_Google_Plus:{"func":1,"ret":2})",
                                              "mac_notify_Facebook_Like:liked"));
    // One ready name in the list is enough, and a name never heard of does no harm.
    EXPECT_TRUE(ZYL_Plat_Ad::getAdReadyStatus(0, {"unknown", "a"}));
    EXPECT_FALSE(ZYL_Plat_Ad::getAdReadyStatus(0, {"b", "c"}));
}

TEST_F(Bridge, GarbageFromSeveralThreadsCostsNoPurchase) {
    constexpr int kThreads = 4;
    constexpr int kLastId = 101;
    // The s suffix keeps the bytes after the zero, which a plain C string would lose. With 103 ids
    // and 10 payloads, each thread sends 1030 bad messages before its one good purchase.
    const std::string garbage[] = {
        "", "0", "1", "@_@", ",", "{}", "0[]", "\0\xff%s%n"s, R"({"orderID":1,"plat":[],"version":{}})", R"(0{"ex":[)"};
    // These requests come first so that garbage answers find callbacks waiting for them.
    game().FBLogin();
    game().getFriendListFromFB();
    game().getInviteFriendListFromFB();
    game().inviteFriend({});
    const int64_t before = player().getGold();

    std::atomic<int> running = kThreads;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            for (int id = -1; id <= kLastId; ++id) {
                for (const std::string& payload : garbage) plat_receive(std::to_string(id), payload);
            }
            plat_receive("16", R"(0{"coins":7})");
            --running;
        });
    }
    while (running > 0) {
        run->step();
        // What the game may read while the Java side writes it.
        ZYL_Plat::getUUID();
        ZYL_Plat_Ad::getAdReadyStatus(0, {"a"});
        ZYL_App::getInstance()->appInfo();
        sdk().getSocialUserData();
    }
    // A thread counts itself out only after sending its purchase, so at zero all four have been
    // sent. The last may have come after the loop's final step, hence one more. Four purchases of
    // 7 coins make 28, and garbage under the purchase id must add nothing.
    run->step();
    EXPECT_EQ(player().getGold() - before, 7 * kThreads);
    EXPECT_TRUE(sdk().shouldShowRatingAlert());
}

TEST_F(Bridge, TheBonusReminderIsSetOnlyIfTheBonusIsReadyByTen) {
    const struct {
        int64_t now;
        int secondsSinceBonus;
        int bonusWaiting;
        // Seconds until the next ten o'clock, or empty where no bonus reminder is due. A bonus is
        // ready an hour after its start: at 9:50:00 with 3000 seconds gone it comes at ten sharp,
        // which is too late, while one second earlier it still counts and the delay is 601. At ten
        // sharp the next reminder is a whole day off.
        std::optional<int> delay;
    } cases[] = {
        {localMillis(9, 59, 30), 0, 1, 30},     {localMillis(10, 0, 0), 0, 0, 86400},
        {localMillis(23, 0, 0), 0, 0, 39600},   {localMillis(9, 50, 0), 3000, 0, {}},
        {localMillis(9, 49, 59), 3000, 0, 601},
    };
    for (const auto& c : cases) {
        engine::driveWallClock(c.now);
        player().setLastTime(std::to_string(c.now - c.secondsSinceBonus * 1000LL));
        player().freeBonusReady = c.bonusWaiting;
        sdk().addLocalNotification();

        std::vector<std::string> expected;
        if (c.delay) {
            expected.push_back(fmt::format(
                R"(12:{{"id":"applicationLifesAreFull","body":"Collect your free bonus!","time":{},"type":""}})",
                *c.delay));
        }
        expected.emplace_back(
            R"(12:{"id":"applicationSleepTooLong","body":"Hi！guys~Collect your free bonus!","time":86400,"type":""})");
        EXPECT_EQ(java.take(), expected);
    }
}

// Long past, the bonus waits; ahead of the clock, it comes an hour from now.
TEST_F(Bridge, ADamagedBonusStartStillGivesTheRightReminder) {
    // These are the ends of the 64-bit range, where a plain subtraction from the clock could
    // overflow. A start ahead of the clock counts as now: at 9:30 the bonus comes at 10:30, too
    // late for ten, but at 23:00 it comes at midnight, well before the next ten.
    const std::tuple<const char*, int64_t, bool> cases[] = {
        {"-9223372036854775808", localMillis(9, 30, 0), true},
        {"9223372036854775807", localMillis(9, 30, 0), false},
        {"9223372036854775807", localMillis(23, 0, 0), true},
    };
    for (const auto& [start, now, reminded] : cases) {
        engine::driveWallClock(now);
        player().setLastTime(start);
        player().freeBonusReady = 0;
        sdk().addLocalNotification();
        // Two messages are the bonus reminder and the one for a long absence; one message is the
        // latter alone.
        EXPECT_EQ(java.take().size(), reminded ? 2U : 1U) << start << " at " << now;
    }
}

TEST_F(Bridge, RatingEndsThePromptUntilTheNextVersion) {
    plat_receive("1", R"({"version":"1.2"})");
    EXPECT_EQ(ZYL_Plat_Review::canReview(), 1);
    EXPECT_TRUE(ZYL_Plat_Review::canReviewWithInfo("level 5"));
    ZYL_Plat_Review::commit_cancelReview(ZYL_Plat_Review::kAskAgain);
    // Putting the rating off gives 2, not 0, so the player may be asked again, but not on the same
    // occasion.
    EXPECT_EQ(ZYL_Plat_Review::canReview(), 2);
    EXPECT_FALSE(ZYL_Plat_Review::canReviewWithInfo("level 5"));
    ZYL_Plat_Review::commit_review();
    EXPECT_THAT(java.take(), ElementsAre("15:1"));

    // The rating must outlast the run. The same version then gives 0, while a new one gives 1
    // again and forgets the occasion of the last prompt.
    restart();
    plat_receive("1", R"({"version":"1.2"})");
    EXPECT_EQ(ZYL_Plat_Review::canReview(), 0);
    plat_receive("1", R"({"version":"1.3"})");
    EXPECT_EQ(ZYL_Plat_Review::canReview(), 1);
    EXPECT_EQ(ZYL_Plat_Review::getLastCommitInfo(), "");
}

}  // namespace
