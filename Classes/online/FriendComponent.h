#pragma once

#include <deque>
#include <string>
#include <vector>

#include "online/DataComponent.h"
#include "online/Friend.h"

struct SocialUserData;

// The player's friends, and the gifts, requests and invitations that pass between them.
// A Friend pointer stays valid for the whole run, even after its list was rebuilt.
class FriendComponent : public DataComponent {
public:
    static FriendComponent* getInstance();

    // ---- Lists. The getters append to `out`.

    void initFriendList(const std::vector<SocialUserData*>& users, bool ok);
    void initInviteFriendList(const std::vector<SocialUserData*>& users, bool ok);
    void getFriendData();
    void getUpdateFriendData();
    void updateFriendData(const rapidjson::Value& reply, const std::string& code);
    // Wipes the player's gifts and invitations at the backend.
    void test_clearFriendData();

    // Only those who play the game.
    void getGameFriendList(std::vector<Friend*>& out) const;
    void getOtherFriendList(std::vector<Friend*>& out) const;
    Friend* getFriendByUUID(const std::string& backendId) const;
    Friend* getFriendByFBID(const std::string& socialId) const;

    // Every social friend, player or not: what the user file keeps.
    const std::vector<Friend*>& gameFriends() const { return m_gameFriends; }
    void clearGameFriends() { m_gameFriends.clear(); }
    void addGameFriend(const Friend& record) { m_gameFriends.push_back(&m_records.emplace_back(record)); }

    // ---- Gifts. The records change only when the backend has answered.

    bool askGiftToFriend(Friend* who);
    bool sendGiftToFriend(Friend* who);
    bool helpGiftToFriend(Friend* who);
    void collectGift(Friend* who);

    // ---- Invitations

    // The first call only fetches who was invited before; ask again on "notify_get_invite_list".
    void getCanInviteList(std::vector<Friend*>& out);
    // With an empty list the platform lets the player choose.
    bool inviteFriend(const std::vector<Friend*>& friends);
    int getInviteListSize() const { return static_cast<int>(m_invitedIds.size()); }

private:
    using Completion = void (FriendComponent::*)(bool ok, const std::string& reply);

    void call(const char* funName, const std::string& body, Completion completion);
    static std::string userNameBody();
    void requestFriendData(Completion completion);
    bool sendMessage(const Friend* who, GiftMessage kind, Completion completion);
    bool applyMessageReply(bool ok, const std::string& reply, const char* logText, const char* code);
    bool storeInvitedIds(const std::string& reply);
    bool wasInvited(const Friend& who) const;

    void NET_getAllFriends(bool ok, const std::string& reply);
    void NET_getFriendData(bool ok, const std::string& reply);
    void NET_getUpdateFriendData(bool ok, const std::string& reply);
    void test_NET_clearFriendData(bool ok, const std::string& reply);
    void NET_askGift(bool ok, const std::string& reply);
    void NET_sendGift(bool ok, const std::string& reply);
    void NET_helpGiftToFriend(bool ok, const std::string& reply);
    void NET_collectGift(bool ok, const std::string& reply);
    void NET_getInviteList(bool ok, const std::string& reply);
    void NET_inviteFriend(bool ok, const std::string& reply);
    void CB_FB_inviteFriend(bool ok, const std::vector<std::string>& ids);

    std::deque<Friend> m_records;  // Only grows; the lists point into it.
    std::vector<Friend*> m_gameFriends;
    std::vector<Friend*> m_invitableFriends;
    std::vector<std::string> m_invitedIds;
    bool m_invitedListLoaded = false;
    bool m_friendDataLoaded = false;
};
