/*
 * Connects the player's social account and ties it to a backend user. FBLogin asks SDKManager to
 * connect; on success CB_FBLogin passes the account to FBLoginToServer, which posts it, and
 * NET_FBLogin takes over the user name in the reply. getFBServerData enters the same path for an
 * account already connected. Friend lists are fetched from SDKManager too, but go straight on to
 * FriendComponent.
 */
#include "online/FBComponent.h"

#include <rapidjson/document.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "online/GameComponent.h"
#include "online/NetManager.h"
#include "online/SDKManager.h"
#include "online/json.h"
#include "online/notifications.h"

namespace {

constexpr float kLoginWaitSeconds = 30;

}  // namespace

FBComponent* FBComponent::getInstance() {
    return &engine::service<FBComponent>();
}

bool FBComponent::isFBLogined() const {
    return SDKManager::getInstance()->isServiceAuthorized();
}

void FBComponent::FBLogin() {
    SDKManager::getInstance()->loginToSocialService(std::bind_front(&FBComponent::CB_FBLogin, this));
}

void FBComponent::CB_FBLogin(const SocialUserData* user, bool success) {
    // The user is read only on success.
    if (success) {
        FBLoginToServer(user);
        showWaitDlg(kLoginWaitSeconds);
    }
    engine::logLine("连接FB:%d", success);
    // Tells whether the platform connected, not whether the backend accepted the login; that
    // result goes to NET_FBLogin.
    notify::now(notify::kSocialConnect, success ? "1" : "0");
}

void FBComponent::FBLogout() {
    notify::now(notify::kSocialDisconnect);
    SDKManager::getInstance()->logoutSocialService();
}

void FBComponent::getFBServerData() {
    // Asked once: a Java thread may log the account out between two questions.
    if (const SocialUserData* user = SDKManager::getInstance()->getSocialUserData()) FBLoginToServer(user);
}

void FBComponent::FBLoginToServer(const SocialUserData* user) {
    // Copied into strings of this object, so the getters do not depend on the SDK's record
    // afterwards.
    fbId = user->id;
    fbName = user->name;
    fbIcon = user->icon;
    // Carries the user name held before the login, which the reply may then replace.
    const auto request = json::object({{"userName", getUserName()}, {"fbId", fbId}, {"deviceNumber", ""}});
    NetManager::getInstance()->httpSend("FaceBook_Login", JsonGetString(request),
                                        std::bind_front(&FBComponent::NET_FBLogin, this));
}

void FBComponent::NET_FBLogin(bool success, const std::string& reply) {
    if (!success) {
        engine::logLine("-----使用FB登陆服务器失败");
        return;
    }
    engine::logLine("FB登陆服务器成功:%s", reply.c_str());
    const rapidjson::Document document = json::parseObject(reply);
    const rapidjson::Value* user = json::findObject(document, "userData");
    // Without user data in the reply, the current user name stays.
    if (!user) return;
    // The account's user replaces the device's, so friends and gifts follow the player to a new device.
    if (const auto name = json::findText(*user, "userName")) GameComponent::getInstance()->userName = *name;
}

void FBComponent::getFriendListFromFB() {
    // The answer arrives in CB_FB_getFriendList.
    SDKManager::getInstance()->getSocialFriendList(std::bind_front(&FBComponent::CB_FB_getFriendList, this));
}

void FBComponent::getInviteFriendListFromFB() {
    SDKManager::getInstance()->getSocialInviteFriendList(
        std::bind_front(&FBComponent::CB_FB_getInviteFriendList, this));
}

void FBComponent::CB_FB_getFriendList(const std::vector<SocialUserData*>& users, bool success) {
    m_friends->initFriendList(users, success);
}

void FBComponent::CB_FB_getInviteFriendList(const std::vector<SocialUserData*>& users, bool success) {
    m_friends->initInviteFriendList(users, success);
}
