#pragma once

#include <string>
#include <vector>

#include "online/DataComponent.h"
#include "online/FriendComponent.h"

struct SocialUserData;

// The player's social account: connects it through the platform and logs it in to the backend.
class FBComponent : public DataComponent {
public:
    static FBComponent* getInstance();

    bool isFBLogined() const;
    // Ends in "notify_fb_connect".
    void FBLogin();
    void FBLogout();
    // Logs an account that is already connected in to the backend.
    void getFBServerData();
    void FBLoginToServer(const SocialUserData* user);

    // Ends in "notify_friend_data" or "notify_http_error".
    void getFriendListFromFB();
    void getInviteFriendListFromFB();

    // Of the account last sent to the backend.
    std::string getFBId() const { return fbId; }
    std::string getFBName() const { return fbName; }
    std::string getFBIcon() const { return fbIcon; }
    int getFBReward() const { return 0; }

private:
    void CB_FBLogin(const SocialUserData* user, bool success);
    void NET_FBLogin(bool success, const std::string& reply);
    void CB_FB_getFriendList(const std::vector<SocialUserData*>& users, bool success);
    void CB_FB_getInviteFriendList(const std::vector<SocialUserData*>& users, bool success);

    FriendComponent* m_friends = FriendComponent::getInstance();
    std::string fbId;
    std::string fbName;
    std::string fbIcon;
};
