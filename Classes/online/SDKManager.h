#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "online/platBridge.h"

enum SocialService : int { kServiceFacebook = 1 };

// Typed requests to the Java side, and the callbacks that get its answers. A callback stays until the next request
// of its kind replaces it. Render thread only.
class SDKManager : public engine::Object {
public:
    using LoginCallback = std::function<void(SocialUserData* user, bool success)>;
    // The users live only for the length of the call.
    using FriendsCallback = std::function<void(const std::vector<SocialUserData*>& users, bool success)>;
    using InviteCallback = std::function<void(bool success, const std::vector<std::string>& ids)>;

    static SDKManager* getInstance();

    bool isServiceAuthorized() const;
    // Null unless the account is authorized.
    SocialUserData* getSocialUserData() const;
    void loginToSocialService(LoginCallback callback);
    void logoutSocialService();
    void getSocialFriendList(FriendsCallback callback);
    void getSocialInviteFriendList(FriendsCallback callback);
    // With no ids, or more than ten, the platform lets the player choose.
    void inviteFriends(std::vector<std::string> ids, InviteCallback callback, const std::string& info);
    static std::string getServiceName(SocialService service);

    void payToBuyCoin(int money, const std::string& id, const std::string& ex, int channel, int rate,
                      const std::string& gameOrder);

    bool shouldShowRatingAlert() const { return m_showRatingAlert; }
    void ratingAlertDismiss(int n);
    void showRatingAlert() {}

    // Schedules the free-bonus reminders.
    void addLocalNotification();
    void removeLocalNofification();

    void openMailToSupport();
    bool isDevicePortrait() const;

    LoginCallback loginCallBack() const { return m_loginCallback; }
    FriendsCallback friendsCallBack() const { return m_friendsCallback; }
    FriendsCallback inviteFriendsCallBack() const { return m_invitableCallback; }
    InviteCallback inviteCallBack() const { return m_inviteCallback; }

private:
    friend void game_shouldShowRatingAlert(bool show);

    SocialService m_service = kServiceFacebook;
    std::atomic<bool> m_showRatingAlert = false;
    LoginCallback m_loginCallback;
    FriendsCallback m_friendsCallback;
    FriendsCallback m_invitableCallback;
    InviteCallback m_inviteCallback;
};

// The bridge delivers the Java side's answers through these, on the render thread.
void game_buyCoins(bool success, const std::string& record);
void game_verifyPayCoins(bool verified, const std::string& payload);
void game_LoginCallBack(bool success, SocialUserData* user);
void game_GetFriendListCallBack(bool success, bool invitable, const std::vector<SocialUserData*>& users);
void game_InviteFriendCallBack(bool success, const std::vector<std::string>& ids);
inline void game_showRatingAlert() {}
// This one comes on a Java thread.
void game_shouldShowRatingAlert(bool show);
