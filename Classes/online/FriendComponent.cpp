/*
 * Builds the friend list from the social network and keeps track of gifts and requests between
 * friends. The first load runs in three steps: initFriendList records the social friends,
 * NET_getAllFriends gives those who play a backend id, and NET_getFriendData applies the message
 * lists. Once that has succeeded, later calls only refresh the messages. The lists share pointers
 * to the same Friend records, so a change made through one lookup is seen everywhere.
 */
#include "online/FriendComponent.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <functional>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "online/NetManager.h"
#include "online/json.h"
#include "online/notifications.h"
#include "online/platBridge.h"

namespace {

// Payloads of "notify_http_error".
constexpr char kSocialListFailed[] = "1";
// Sent when getAllFriends fails, before any backend ids are known.
constexpr char kPlayerListFailed[] = "2";
// Shared by the first load and later updates.
constexpr char kFriendDataFailed[] = "3";

Friend friendFrom(const SocialUserData& user) {
    return {.backendId = "", .socialId = user.id, .name = user.name, .picture = user.icon};
}

// The member pointer picks the field to compare, so one search serves both kinds of id. It gives
// the first match, or null.
Friend* findBy(const std::vector<Friend*>& friends, std::string Friend::*field, const std::string& value) {
    const auto found = std::ranges::find(friends, value, field);
    return found == friends.end() ? nullptr : *found;
}

void noteSent(Friend& to, GiftMessage kind) {
    // The kind is cast from a number in the reply; one outside 1 to 3 matches no case and changes
    // nothing.
    switch (kind) {
        case GiftMessage::Request: to.asked = 1; break;
        case GiftMessage::Gift: to.giftSent = 1; break;
        case GiftMessage::Answer: to.helped = 1; break;
    }
}

void noteReceived(Friend& from, GiftMessage kind) {
    switch (kind) {
        case GiftMessage::Request: from.friendAsked = 1; break;
        case GiftMessage::Gift:
        case GiftMessage::Answer:
            // insert reports true only the first time. A Gift listed in three replies counts once,
            // and a Gift plus an Answer from the same friend make 2.
            if (from.countedGifts.insert(kind).second) ++from.waitingGifts;
            break;
    }
}

// The list's keys read "<backend id>|<kind>"; its values mean nothing to the game.
void noteMessages(const FriendComponent& friends, const rapidjson::Value* list, void (*note)(Friend&, GiftMessage)) {
    // A reply without this list leaves the flags as they are.
    if (!list) return;
    for (const auto& entry : list->GetObject()) {
        // "u42|2" splits into "u42" and "2", which is a Gift to or from friend u42.
        const std::vector<std::string> key = plat_split(entry.name.GetString(), "|");
        // Keys without a second part and ids that match no friend are skipped.
        Friend* who = key.size() > 1 ? friends.getFriendByUUID(key[0]) : nullptr;
        if (who) note(*who, static_cast<GiftMessage>(ZYL_Helper::string_atoi(key[1])));
    }
}

}  // namespace

FriendComponent* FriendComponent::getInstance() {
    return &engine::service<FriendComponent>();
}

// Binds the completion to this object, so replies arrive as ordinary member calls with the success
// flag and the text.
void FriendComponent::call(const char* funName, const std::string& body, Completion completion) {
    NetManager::getInstance()->httpSend(funName, body, std::bind_front(completion, this));
}

std::string FriendComponent::userNameBody() {
    return JsonGetString(json::object({{"userName", getUserName()}}));
}

void FriendComponent::initFriendList(const std::vector<SocialUserData*>& users, bool ok) {
    if (!ok) {
        notify::later(notify::kHttpError, kSocialListFailed);
        engine::logLine("-----获取FB好友失败");
        return;
    }
    if (users.empty()) {
        notify::later(notify::kFriendData, notify::friendData::kNoFriends);
        return;
    }
    // After the first full load the users passed in are not read again; only the messages are
    // fetched.
    if (m_friendDataLoaded) {
        getUpdateFriendData();
        return;
    }

    // An earlier attempt may have added friends and then failed at the backend, so filling starts
    // again from an empty list.
    clearGameFriends();
    std::vector<std::string> socialIds;
    for (const SocialUserData* user : users) {
        if (!user) continue;
        addGameFriend(friendFrom(*user));
        // Sent to the backend, which answers with those among them that it knows as players.
        socialIds.push_back(user->id);
    }
    const std::string body = JsonGetString(json::object({{"userName", getUserName()}, {"fbList", socialIds}}));
    engine::logLine("好友FBList:%s", body.c_str());
    call("getAllFriends", body, &FriendComponent::NET_getAllFriends);
}

void FriendComponent::NET_getAllFriends(bool ok, const std::string& reply) {
    if (!ok) {
        notify::later(notify::kHttpError, kPlayerListFailed);
        engine::logLine("到服务器上获取好友数据失败");
        return;
    }
    engine::logLine("到服务器上获取好友数据:%s", reply.c_str());
    if (const rapidjson::Document players = json::parseObject(reply); players.IsObject()) {
        // Each entry maps a social id to a backend id: {"f7": "u42"} sets backendId "u42" on the
        // friend whose socialId is "f7". Unknown friends and values that are not text are passed
        // over.
        for (const auto& player : players.GetObject()) {
            Friend* who = getFriendByFBID(player.name.GetString());
            if (who && player.value.IsString()) who->backendId = player.value.GetString();
        }
    }
    // Has to come after the ids are filled in, because messages are matched by backend id and
    // would otherwise find no friend.
    getFriendData();
}

// The first load and the update send the same request; only the completion differs, and with it
// the code that listeners receive.
void FriendComponent::requestFriendData(Completion completion) {
    const std::string body = userNameBody();
    engine::logLine("getFriendData:%s", body.c_str());
    call("getFriendData", body, completion);
}

void FriendComponent::getFriendData() {
    requestFriendData(&FriendComponent::NET_getFriendData);
}

void FriendComponent::getUpdateFriendData() {
    requestFriendData(&FriendComponent::NET_getUpdateFriendData);
}

void FriendComponent::NET_getFriendData(bool ok, const std::string& reply) {
    engine::logLine("好友数据：%s", reply.c_str());
    if (!ok) {
        notify::later(notify::kHttpError, kFriendDataFailed);
        engine::logLine("获取用户好友信息失败");
        return;
    }
    // Set only on success, so that after a failure the next initFriendList goes through the full
    // load again.
    m_friendDataLoaded = true;
    engine::logLine("用户好友信息:%s", reply.c_str());
    updateFriendData(json::parseObject(reply), notify::friendData::kFirstList);
}

void FriendComponent::NET_getUpdateFriendData(bool ok, const std::string& reply) {
    engine::logLine("好友更新数据：%s", reply.c_str());
    if (!ok) {
        notify::later(notify::kHttpError, kFriendDataFailed);
        engine::logLine("获取用户好友更新信息失败");
        return;
    }
    engine::logLine("用户好友更新信息:%s", reply.c_str());
    updateFriendData(json::parseObject(reply), notify::friendData::kUpdated);
}

void FriendComponent::updateFriendData(const rapidjson::Value& reply, const std::string& code) {
    // Both lists are applied before the notification, so listeners find the flags and gift counts
    // up to date. sendList holds what the player sent, message what friends sent.
    noteMessages(*this, json::findObject(reply, "sendList"), noteSent);
    noteMessages(*this, json::findObject(reply, "message"), noteReceived);
    notify::now(notify::kFriendData, code);
}

void FriendComponent::initInviteFriendList(const std::vector<SocialUserData*>& users, bool ok) {
    if (!ok) return;
    for (const SocialUserData* user : users) {
        if (!user) continue;
        if (Friend* known = getFriendByUUID(user->id)) {
            known->picture = user->icon;
            known->name = user->name;
        } else {
            // The list keeps a pointer to the new record, so m_records must be a container that
            // does not move its elements as it grows.
            m_invitableFriends.push_back(&m_records.emplace_back(friendFrom(*user)));
        }
    }
    notify::now(notify::kInvitableFriends);
}

void FriendComponent::test_clearFriendData() {
    // Changes nothing in the local records; the completion only logs.
    call("clearFriendData", userNameBody(), &FriendComponent::test_NET_clearFriendData);
}

void FriendComponent::test_NET_clearFriendData(bool ok, const std::string&) {
    if (ok) engine::logLine("清除好友数据成功");
}

void FriendComponent::getGameFriendList(std::vector<Friend*>& out) const {
    // Appends to `out` without clearing it. Friends whose backendId is still empty are left out,
    // since the backend has not named them as players.
    std::ranges::copy_if(m_gameFriends, std::back_inserter(out), [](Friend* who) { return !who->backendId.empty(); });
}

void FriendComponent::getOtherFriendList(std::vector<Friend*>& out) const {
    // Appends as well, so a caller can gather both lists in one vector.
    out.insert(out.end(), m_invitableFriends.begin(), m_invitableFriends.end());
}

Friend* FriendComponent::getFriendByUUID(const std::string& backendId) const {
    return findBy(m_gameFriends, &Friend::backendId, backendId);
}

Friend* FriendComponent::getFriendByFBID(const std::string& socialId) const {
    return findBy(m_gameFriends, &Friend::socialId, socialId);
}
