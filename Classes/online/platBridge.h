#pragma once

#include <string>
#include <vector>

// Numbered text messages between the game and the app's Java side. docs/deployment.md lists the payloads.
enum PlatMessage {
    kMsgAppInfo = 1,
    kMsgShowUrl = 2,
    kMsgMail = 3,
    kMsgLogEvent = 8,
    kMsgAddReminder = 12,
    kMsgRemoveReminders = 13,
    kMsgShowRating = 14,
    kMsgRatingDismissed = 15,
    kMsgPurchase = 16,
    kMsgPurchaseVerified = 17,
    kMsgPurchaseNotVerified = 18,
    kMsgVerifyPurchase = 19,
    kMsgSocialStatus = 32,
    kMsgSocialLogin = 33,
    kMsgSocialLogout = 34,
    kMsgFriendList = 35,
    kMsgInvitableList = 36,
    kMsgInvite = 37,
    kMsgLike = 38,
    kMsgAd = 40,
    kMsgAdReceived = 41,
    kMsgAdReady = 42,
    kMsgGoogleServices = 50,
    kMsgDeviceId = 100,
};

inline constexpr char kPlatFieldSeparator[] = "@_@";
// The game's own id of a purchase, which the Java side echoes in its answer. A Java side that does not know it answers
// without, and then the answers are taken in the order asked.
inline constexpr char kPurchaseGameOrder[] = "gameOrder";

struct SocialUserData {
    std::string id;
    std::string name;
    std::string icon;  // A URL.
};

// The far end of the bridge: the real Java class, or whatever stands in for it.
class JavaSide {
public:
    virtual ~JavaSide() = default;
    // Called on the render thread.
    virtual void postMsgFromC(int id, const std::string& payload) = 0;
};

// Call on the render thread before the first plat_receive. With null, messages to Java are dropped.
void plat_connect(JavaSide* side);

// Java to game, from any thread. Whatever touches game objects runs in a later frame, in order of arrival.
void plat_receive(const std::string& id, const std::string& payload);
// The part of plat_receive that belongs to the framework: app description, ads, social extras.
void plat_msg_to_game(int id, const std::string& payload);

// Game to Java, on the render thread.
void plat_msg_to_plat(int id, const std::string& payload);
void plat_MailToSupport(const std::string& subject, const std::string& body, const std::string& recipient);
void plat_AddLocalNotification(const std::string& id, const std::string& body, long seconds, const std::string& type);
void plat_RemoveLocalNofification();
void plat_RatingAlertDismiss(int n);
void plat_PayToBuyCoin(const std::string& json);
void plat_LoginToService(int service);
void plat_LogoutSocialService(int service);
void plat_GetFriendList(int service, bool invitable);
void plat_InviteFriends(int service, const std::vector<std::string>& ids, const std::string& info);

// What the Java side last reported.
bool plat_IsServiceAuthorized(int service);
SocialUserData* plat_GetUserData(int service);
// A copy, because a Java thread may replace the id at any time.
std::string plat_getUUID();
int plat_DeviceOrientation();

// Keeps empty fields, so the result is never empty.
std::vector<std::string> plat_split(const std::string& payload, const std::string& separator);
