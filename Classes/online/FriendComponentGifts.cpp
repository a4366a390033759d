/*
 * Turns gift and invitation actions into JSON requests for the backend and works the answers into
 * the friend records. A gift action passes through sendMessage or collectGift to call, whose
 * completion either reports a failure or updates the records first and notifies the screens after.
 * Invitations take two steps: the platform sends them, then the backend is told which ids went
 * out. Its reply renews m_invitedIds, by which getCanInviteList and inviteFriend leave people out.
 */
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "online/FriendComponent.h"
#include "online/SDKManager.h"
#include "online/json.h"
#include "online/notifications.h"

namespace {

// Payloads of "notify_http_error".
constexpr char kGiftFailed[] = "4";
constexpr char kInvitationFailed[] = "5";

constexpr char kInvitation[] = "Hey! I’m playing the %SLOTS—Roamwell%. It’s so much fun! Join me in the zombie war.";

// The enumerator's number goes over the wire, as messageType and inside the keys of collectGift,
// so renumbering GiftMessage changes what the backend receives.
std::string toText(GiftMessage kind) {
    return std::to_string(static_cast<int>(kind));
}

}  // namespace

bool FriendComponent::askGiftToFriend(Friend* who) {
    return sendMessage(who, GiftMessage::Request, &FriendComponent::NET_askGift);
}

bool FriendComponent::sendGiftToFriend(Friend* who) {
    return sendMessage(who, GiftMessage::Gift, &FriendComponent::NET_sendGift);
}

bool FriendComponent::helpGiftToFriend(Friend* who) {
    return sendMessage(who, GiftMessage::Answer, &FriendComponent::NET_helpGiftToFriend);
}

// False means a null friend and no request. True says only that the request went to call; success
// or failure shows up later in the completion.
bool FriendComponent::sendMessage(const Friend* who, GiftMessage kind, Completion completion) {
    if (!who) return false;
    const auto request = json::object(
        {{"sendName", getUserName()}, {"getList", std::vector{who->backendId}}, {"messageType", toText(kind)}});
    call("sendMessage", JsonGetString(request), completion);
    return true;
}

// The result follows ok alone and tells the caller whether to send its own notification. After a
// failure the error notification is already queued and the records stay as they were.
bool FriendComponent::applyMessageReply(bool ok, const std::string& reply, const char* logText, const char* code) {
    if (!ok) {
        notify::later(notify::kHttpError, kGiftFailed);
        return false;
    }
    engine::logLine("%s", logText);
    updateFriendData(json::parseObject(reply), code);
    return true;
}

void FriendComponent::NET_askGift(bool ok, const std::string& reply) {
    if (applyMessageReply(ok, reply, "索要生命成功", notify::friendData::kAsked)) notify::now(notify::kFriendAsk);
}

void FriendComponent::NET_sendGift(bool ok, const std::string& reply) {
    if (applyMessageReply(ok, reply, "送生命成功", notify::friendData::kSent)) notify::now(notify::kFriendSend);
}

void FriendComponent::NET_helpGiftToFriend(bool ok, const std::string& reply) {
    applyMessageReply(ok, reply, "回复好友一个礼物成功", notify::friendData::kHelped);
}

void FriendComponent::collectGift(Friend* who) {
    if (!who || who->waitingGifts < 1) return;
    // Each key is the sender's id, a bar and a message number. Two are needed because a present
    // arrives either as a Gift or as an Answer to a request.
    const auto request = json::object({{"userName", getUserName()},
                                       {"key1", who->backendId + "|" + toText(GiftMessage::Gift)},
                                       {"key2", who->backendId + "|" + toText(GiftMessage::Answer)}});
    call("deleteGiftMessage", JsonGetString(request), &FriendComponent::NET_collectGift);
}

void FriendComponent::NET_collectGift(bool ok, const std::string& reply) {
    const rapidjson::Document deleted = json::parseObject(reply);
    // The completion gets no Friend pointer, so the sender is found through the reply. Without
    // that name even a successful call counts as failed.
    const auto sender = json::findText(deleted, "friendUserName");
    if (!ok || !sender) {
        notify::later(notify::kHttpError, kGiftFailed);
        return;
    }
    engine::logLine("接受好友送来的礼物");

    // The gifts are the player's even if their sender has left the list meanwhile.
    if (Friend* who = getFriendByUUID(*sender)) {
        who->waitingGifts = 0;
        who->countedGifts.clear();
    }
    // Counts the kinds that were deleted, not the single gifts: both keys in the reply make the
    // payload end in "_2", one key in "_1".
    const int count = (deleted.HasMember("key1") ? 1 : 0) + (deleted.HasMember("key2") ? 1 : 0);
    notify::now(notify::kFriendData, fmt::format("{}_{}", notify::friendData::kCollected, count));
}

bool FriendComponent::wasInvited(const Friend& who) const {
    return std::ranges::find(m_invitedIds, who.backendId) != m_invitedIds.end();
}

// False when the reply holds no list.
bool FriendComponent::storeInvitedIds(const std::string& reply) {
    // The reply replaces the stored ids instead of adding to them. An inviting reply also sets the
    // loaded flag, so it can spare getCanInviteList its fetch.
    const auto ids = json::findTexts(json::parseObject(reply), "inviteList");
    m_invitedListLoaded = true;
    m_invitedIds = ids.value_or(std::vector<std::string>());
    return ids.has_value();
}

void FriendComponent::getCanInviteList(std::vector<Friend*>& out) {
    if (m_invitedListLoaded) {
        std::ranges::copy_if(m_gameFriends, std::back_inserter(out), [this](Friend* who) { return !wasInvited(*who); });
    } else {
        call("getInviteList", userNameBody(), &FriendComponent::NET_getInviteList);
    }
}

void FriendComponent::NET_getInviteList(bool ok, const std::string& reply) {
    if (ok && storeInvitedIds(reply)) notify::now(notify::kInviteList);
}

bool FriendComponent::inviteFriend(const std::vector<Friend*>& friends) {
    std::vector<std::string> ids;
    for (const Friend* who : friends) {
        // Until a list has been stored, m_invitedIds is empty and nobody is filtered out here.
        if (who && !wasInvited(*who)) ids.push_back(who->backendId);
    }
    SDKManager::getInstance()->inviteFriends(ids, std::bind_front(&FriendComponent::CB_FB_inviteFriend, this),
                                             kInvitation);
    return true;
}

// The result sent at the end is the platform's and does not wait for the backend. If the backend
// call fails, that arrives separately as kInvitationFailed.
void FriendComponent::CB_FB_inviteFriend(bool ok, const std::vector<std::string>& ids) {
    if (ok && !ids.empty()) {
        const auto request = json::object({{"userName", getUserName()}, {"friendList", ids}});
        call("inviteFriend", JsonGetString(request), &FriendComponent::NET_inviteFriend);
    }
    notify::now(notify::kInviteResult, ok ? "1" : "0");
}

void FriendComponent::NET_inviteFriend(bool ok, const std::string& reply) {
    if (ok) {
        storeInvitedIds(reply);
    } else {
        notify::later(notify::kHttpError, kInvitationFailed);
    }
}
