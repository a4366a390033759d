#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "online/FBComponent.h"
#include "online/FriendComponent.h"
#include "online/ResComponent.h"

// The root of the online services: the backend session, the remote switches, the user file, and the screens' way to
// the other components. Answers come back as the notifications of online/notifications.h. Render thread only.
class GameComponent : public engine::Object {
public:
    enum AdChoice { kNoAd = 0, kNetworkAd = 1, kHouseAdFirst = 2 };

    static GameComponent* getInstance();

    // ---- Session

    // Logs in and sends the payment records that an earlier run left waiting.
    void InitGameData();
    void userLogin();
    void loginToServer();
    std::string getUserName() const { return userName; }

    // Always ends in "notify_get_ver".
    void getGameVersion();
    AdChoice isNeedPlayAd();

    // ---- "userData.txt": the user name and the friends

    void loadLocalUserData();
    void saveUserDataLocal();
    void createNewDataFile();
    void initUserData();
    static std::string getDataVersion() { return "ver:1.49"; }
    static bool isCurrentVersion(const std::string& version) { return version == getDataVersion(); }

    // ---- Social account

    bool isFBLogined() const { return m_social->isFBLogined(); }
    void FBLogin() { m_social->FBLogin(); }
    void FBLogout() { m_social->FBLogout(); }
    void getFriendListFromFB() { m_social->getFriendListFromFB(); }
    void getInviteFriendListFromFB() { m_social->getInviteFriendListFromFB(); }
    std::string getFBId() const { return m_social->getFBId(); }
    std::string getFBName() const { return m_social->getFBName(); }
    std::string getFBIcon() const { return m_social->getFBIcon(); }

    // ---- Friends

    void getGameFriendList(std::vector<Friend*>& out) const { m_friends->getGameFriendList(out); }
    void getOtherFriendList(std::vector<Friend*>& out) const { m_friends->getOtherFriendList(out); }
    Friend* getFriendByUUID(const std::string& id) const { return m_friends->getFriendByUUID(id); }
    bool askGiftToFriend(Friend* who) { return m_friends->askGiftToFriend(who); }
    bool sendGiftToFriend(Friend* who) { return m_friends->sendGiftToFriend(who); }
    bool helpGiftToFriend(Friend* who) { return m_friends->helpGiftToFriend(who); }
    void collectGift(Friend* who) { m_friends->collectGift(who); }
    void getCanInviteList(std::vector<Friend*>& out) { m_friends->getCanInviteList(out); }
    bool inviteFriend(const std::vector<Friend*>& friends) { return m_friends->inviteFriend(friends); }
    int getInviteListSize() const { return m_friends->getInviteListSize(); }

    // ---- Purchases

    bool buyCoin(int type, int pack, int channel) { return m_purchases->buyCoin(type, pack, channel); }

    static std::string JsonGetString(const rapidjson::Value& document);
    // From a to b, both included.
    static int getRandomInt(int a, int b);

    std::string userName;

    // The remote switches, as they stand until a version reply comes.
    std::string gameVersion;
    int forceUpdate = 0;  // 1: an app older than gameVersion may not play.
    int rateOpen = -1;    // From 0 on, the map asks for a rating.
    int rateCoin = 1000;  // The reward for one.
    int ad = 0;           // Chances in 101 of an interstitial.
    int adPercent = 0;    // Splits those between the two kinds.

private:
    void NET_getServerUserData(bool success, const std::string& reply);
    void NET_getGameVersion(bool success, const std::string& reply);
    void setAsideUserFile();

    FBComponent* m_social = FBComponent::getInstance();
    FriendComponent* m_friends = FriendComponent::getInstance();
    ResComponent* m_purchases = ResComponent::getInstance();
    int m_repeatedLogins = 0;
};
