/*
 * Plays the backend and the social network's side of the friend list and checks what the game
 * notifies, stores and requests. The fixture logs in and scripts which social friends are players;
 * openList then hands over the social list, and players reads the resulting friends back as text.
 * A scripted answer stays in force until it is replaced, so a later openList runs the chain again
 * on whatever was scripted last. Taking the notifications empties them, so an expectation covers
 * what happened since the previous take.
 */
#include <fmt/format.h>

#include "tests/online/Online.h"

using testing::EndsWith;

namespace {

class Friends : public Online {
protected:
    // Fields are joined by @_@ and come in threes: id, name and picture.
    static constexpr char kSocialList[] = "s1@_@Ann@_@a.png@_@s2@_@Bo@_@b.png@_@s3@_@Cy@_@c.png";

    Friends() {
        logInAs("abc");
        // Only s1 and s3 become players: the 7 of s2 is no text, and the stranger is not in the
        // social list.
        server.answer("getAllFriends", R"({"s3":"u3","s1":"u1","s2":7,"stranger":"u9"})");
    }

    std::vector<std::string> openList(const std::string& socialList = kSocialList) {
        game().getFriendListFromFB();
        fromJava(kMsgFriendList, socialList);
        return heard->take();
    }
    std::vector<std::string> outcome() {
        settle();
        return heard->take();
    }
    static std::vector<std::string> players() {
        std::vector<Friend*> friends;
        game().getGameFriendList(friends);
        std::vector<std::string> lines;
        for (const Friend* who : friends) {
            lines.push_back(fmt::format("{}{}{}{}{} gifts={}", who->name, who->asked ? " asked" : "",
                                        who->giftSent ? " sent" : "", who->helped ? " helped" : "",
                                        who->friendAsked ? " wants" : "", who->waitingGifts));
        }
        return lines;
    }
};

TEST_F(Friends, ListsThoseWhoPlayAndCountsEachGiftOnce) {
    // The digit after the bar is the message type, as in sendMessage: 1 asks, 2 gives, 3 helps.
    // Keys in sendList went out from abc, those in message came in. So u1|2 makes Ann "sent", u1|1
    // makes her "wants", and u1|3 is her one waiting gift. The keys u3, u3|9 and u9|2 change
    // nothing.
    server.answer("getFriendData", R"({"sendList":{"u1|2":1,"u3|1":1,"u3":1,"u3|9":1,"u9|2":1},
                                       "message":{"u1|1":1,"u1|3":1,"u3|2":1,"u3|3":1}})");
    const auto expected = ElementsAre("Ann sent wants gifts=1", "Cy asked gifts=2");
    EXPECT_THAT(openList(), ElementsAre("notify_friend_data:1"));
    EXPECT_THAT(players(), expected);
    EXPECT_THAT(openList(), ElementsAre("notify_friend_data:6"));
    EXPECT_THAT(players(), expected);
    EXPECT_THAT(server.bodiesOf("getAllFriends"), ElementsAre(R"({"userName":"abc","fbList":["s1","s2","s3"]})"));

    server.answer("deleteGiftMessage", R"({"friendUserName":"u1","key2":"u1|3"})");
    game().collectGift(game().getFriendByUUID("u1"));
    EXPECT_THAT(outcome(), ElementsAre("notify_friend_data:5_1"));
    // Nothing is waiting any more, so this call neither notifies nor sends a second request.
    game().collectGift(game().getFriendByUUID("u1"));
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_THAT(server.bodiesOf("deleteGiftMessage"), ElementsAre(R"({"userName":"abc","key1":"u1|2","key2":"u1|3"})"));

    openList();
    EXPECT_THAT(players(), expected) << "a gift listed after collecting is a new one";
}

TEST_F(Friends, EveryWayOfLoadingEndsInOneNotification) {
    EXPECT_THAT(openList("0"), ElementsAre("notify_http_error:1"));
    EXPECT_THAT(openList(""), ElementsAre("notify_friend_data:3"));
    server.answer("getFriendData", {.status = 500});
    EXPECT_THAT(openList(), ElementsAre("notify_http_error:3"));
    // getFriendData is still scripted to fail, yet one error is heard: the chain ends at its first
    // failure.
    server.answer("getAllFriends", {.status = 500});
    EXPECT_THAT(openList(), ElementsAre("notify_http_error:2"));
    server.answer("getAllFriends", "garbage");
    server.answer("getFriendData", R"({"sendList":[],"message":"garbage"})");
    EXPECT_THAT(openList(), ElementsAre("notify_friend_data:1"));
}

TEST_F(Friends, AMessageChangesAFriendOnlyThroughTheBackendsAnswer) {
    openList();
    Friend* ann = game().getFriendByUUID("u1");
    server.answer("sendMessage", {.status = 500});
    game().sendGiftToFriend(ann);
    EXPECT_THAT(outcome(), ElementsAre("notify_http_error:4"));
    EXPECT_EQ(players().at(0), "Ann gifts=0");

    // The three calls below get this same answer, so Ann ends up helped, but neither asked nor
    // sent.
    server.answer("sendMessage", R"({"sendList":{"u1|3":1}})");
    game().askGiftToFriend(ann);
    game().sendGiftToFriend(ann);
    game().helpGiftToFriend(ann);
    EXPECT_THAT(outcome(), ElementsAre("notify_friend_data:2", "notify_friend_ask:", "notify_friend_data:3",
                                       "notify_friend_send:", "notify_friend_data:4"));
    EXPECT_EQ(players().at(0), "Ann helped gifts=0");
    EXPECT_THAT(server.bodiesOf("sendMessage"),
                ElementsAre(R"({"sendName":"abc","getList":["u1"],"messageType":"2"})", EndsWith(R"("1"})"),
                            EndsWith(R"("2"})"), EndsWith(R"("3"})")));
}

TEST_F(Friends, NobodyIsInvitedTwice) {
    openList();
    server.answer("getInviteList", R"({"inviteList":["u3"]})");
    std::vector<Friend*> invitable;
    game().getCanInviteList(invitable);
    EXPECT_THAT(outcome(), ElementsAre("notify_get_invite_list:"));
    game().getCanInviteList(invitable);
    EXPECT_EQ(invitable.size(), 2u);

    java.take();
    // The null and the already invited u3 are left out of the message.
    game().inviteFriend({game().getFriendByUUID("u1"), nullptr, game().getFriendByUUID("u3")});
    EXPECT_THAT(java.take(), ElementsAre(EndsWith(R"("friends":"u1"})")));

    server.answer("inviteFriend", R"({"inviteList":["u3","x","y"]})");
    // The payload is a request id followed by the invited ids. Without any, the result is 0 and
    // the backend is not asked.
    fromJava(kMsgInvite, "only-the-request-id");
    fromJava(kMsgInvite, "request,x,y");
    EXPECT_THAT(heard->take(), ElementsAre("notify_get_invite_result:0", "notify_get_invite_result:1"));
    EXPECT_THAT(server.bodiesOf("inviteFriend"), ElementsAre(R"({"userName":"abc","friendList":["x","y"]})"));
    EXPECT_EQ(game().getInviteListSize(), 3);

    server.answer("inviteFriend", {.status = 500});
    fromJava(kMsgInvite, "request,z");
    EXPECT_THAT(heard->take(), ElementsAre("notify_get_invite_result:1", "notify_http_error:5"));
}

}  // namespace
