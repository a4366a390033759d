/*
 * Carries numbered text messages between the game and the Java side. Incoming ones enter at
 * plat_receive on the caller's thread; purchases, logins, friend lists and invitations are posted
 * to the render thread, where a helper splits the payload and calls the matching game_ function.
 * Numbers that plat_receive does not handle itself go on to plat_msg_to_game. Outgoing calls build
 * a payload and end in plat_msg_to_plat. BridgeState is shared by both directions, so its fields
 * differ in which thread may touch them.
 */
#include "online/platBridge.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/HandOver.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "online/SDKManager.h"
#include "online/ZYL_Plat.h"
#include "online/json.h"
#include "online/notifications.h"

namespace {

// Compared with the whole payload, so a longer text that merely begins with 0 is no failure.
constexpr char kFailure[] = "0";
// The order within a group is id, name, icon, as in SocialUserData.
constexpr size_t kFieldsPerUser = 3;

struct BridgeState {
    // Render thread only.
    JavaSide* javaSide = nullptr;
    // plat_GetUserData hands out the address of this object, so a new login changes what earlier
    // callers see through their pointer. A logout does not clear it.
    SocialUserData socialUser;

    // Written on the thread that delivers the status and read by plat_IsServiceAuthorized without
    // a lock, hence atomic.
    std::atomic<bool> authorized = false;
    std::mutex deviceIdLock;
    std::string deviceId;
};

BridgeState& state() {
    return engine::service<BridgeState>();
}

// An incomplete group at the end is dropped: 7 fields give two users and the seventh is ignored. A
// lone "0" therefore gives no users.
std::vector<SocialUserData> parseUsers(const std::vector<std::string>& fields) {
    std::vector<SocialUserData> users;
    for (size_t i = 0; i + kFieldsPerUser <= fields.size(); i += kFieldsPerUser) {
        users.push_back({fields[i], fields[i + 1], fields[i + 2]});
    }
    return users;
}

// ---- On the render thread

void onPurchase(const std::string& payload) {
    // Unlike everywhere else, a leading "0" means success here.
    game_buyCoins(payload.starts_with('0'), payload.empty() ? "" : payload.substr(1));
}

void onSocialLogin(const std::string& payload) {
    if (payload == kFailure) {
        game_LoginCallBack(false, nullptr);
        return;
    }
    const std::vector<SocialUserData> users = parseUsers(plat_split(payload, kPlatFieldSeparator));
    // A success with fewer than three fields keeps the user known before, and the callback then
    // gets that one.
    if (!users.empty()) state().socialUser = users.front();
    game_LoginCallBack(true, &state().socialUser);
}

void onFriendList(const std::string& payload, bool invitable) {
    const std::vector<std::string> fields = plat_split(payload, kPlatFieldSeparator);
    // The two lists mark failure differently. For invitable friends a single field of whatever
    // text is a failure, an empty payload included; for friends only "0" is, so an empty payload
    // counts as a success with nobody in it.
    const bool failed = invitable ? fields.size() == 1 : payload == kFailure;
    std::vector<SocialUserData> users = parseUsers(fields);
    std::vector<SocialUserData*> pointers;
    pointers.reserve(users.size());
    // The pointers lead into the local vector, which must not grow from here on. They die when
    // this function returns, so the callback has to copy what it wants to keep.
    for (SocialUserData& user : users) pointers.push_back(&user);
    game_GetFriendListCallBack(!failed, invitable, pointers);
}

// "77,a,b" reports a and b as invited. "0" leaves nothing after the first field is removed, which
// is reported as failure.
void onInvited(const std::string& payload) {
    std::vector<std::string> ids = plat_split(payload, ",");
    ids.erase(ids.begin());  // Either the failure mark or the invitation's own id.
    game_InviteFriendCallBack(!ids.empty(), ids);
}

// ---- On the thread that delivered the message

void logSocialStatus(const char* status) {
    engine::logLine("plat: fb is %s", status);
}

void storeDeviceId(const std::string& id) {
    const std::lock_guard lock(state().deviceIdLock);
    state().deviceId = id;
}

void storeDescription(const std::string& payload) {
    const rapidjson::Document info = json::parseObject(payload);
    if (!info.IsObject()) return;
    // A missing member becomes an empty text, while a payload that is no object leaves the
    // description as it was.
    const auto text = [&](const char* name) { return json::findText(info, name).value_or(""); };
    ZYL_App::getInstance()->setDescription({.m_strVersion = text("version"),
                                            .m_strAppName = text("app_name"),
                                            .m_strAppChannel = text("app_channel"),
                                            .m_strDownloadUrl = text("app_dl_url")},
                                           {.m_strPhoneVersion = text("phoneVersion"),
                                            .m_strDeviceName = text("deviceName"),
                                            .m_strPhoneModel = text("phoneModel")});
}

void onAdReady(const std::string& payload) {
    const rapidjson::Document status = json::parseObject(payload);
    const auto network = json::findText(status, "plat");
    const rapidjson::Value* ready = ZYL_Helper::json_find(status, "isReady");
    if (!network || !ready || !ready->IsBool()) return;
    // The status is recorded both ways, but listeners hear only of a network that became ready.
    ZYL_Plat_Ad::setAdReadyStatus(0, *network, ready->GetBool());
    if (ready->GetBool()) notify::later(notify::kAdReady, *network);
}

void onGoogleServices(const std::string& payload) {
    // Parsed just to check that both members are there; the listeners get the payload unchanged.
    const rapidjson::Document result = json::parseObject(payload);
    if (ZYL_Helper::json_find(result, "func") && ZYL_Helper::json_find(result, "ret")) {
        notify::later(notify::kGooglePlus, payload);
    }
}

}  // namespace

void plat_connect(JavaSide* side) {
    // Making the application object reads the store, so a Java thread must never be the first to ask for it.
    ZYL_App::getInstance();
    state().javaSide = side;
}

void plat_receive(const std::string& id, const std::string& payload) {
    const long number = std::strtol(id.c_str(), nullptr, 10);
    // Keeps the cast below from wrapping: with a 64-bit long, 4294967297 would otherwise turn into
    // 1 and pass for an app description. Text that is no number gives 0, which has no case and is
    // dropped.
    if (!std::in_range<int>(number)) return;

    using engine::postToRenderThread;
    switch (number) {
        case kMsgShowRating: game_shouldShowRatingAlert(true); break;
        // The lambda copies the payload, since the caller's string may be gone when the render
        // thread runs it.
        case kMsgPurchase: postToRenderThread([payload] { onPurchase(payload); }); break;
        case kMsgPurchaseVerified: postToRenderThread([payload] { game_verifyPayCoins(true, payload); }); break;
        case kMsgPurchaseNotVerified: postToRenderThread([payload] { game_verifyPayCoins(false, payload); }); break;
        case kMsgSocialStatus:
            // Set at once and not posted, so the flag can change before a login callback sent
            // earlier has run.
            state().authorized = payload == "1";
            logSocialStatus(payload == "1" ? "login" : "logout");
            break;
        case kMsgSocialLogin:
            logSocialStatus(payload == kFailure ? "login false" : "login true");
            postToRenderThread([payload] { onSocialLogin(payload); });
            break;
        case kMsgFriendList: postToRenderThread([payload] { onFriendList(payload, false); }); break;
        case kMsgInvitableList: postToRenderThread([payload] { onFriendList(payload, true); }); break;
        case kMsgInvite: postToRenderThread([payload] { onInvited(payload); }); break;
        case kMsgDeviceId: storeDeviceId(payload); break;
        default: plat_msg_to_game(static_cast<int>(number), payload);
    }
}

// Still on the delivering thread when called from plat_receive, which is why the handlers use
// notify::later and not notify::now.
void plat_msg_to_game(int id, const std::string& payload) {
    switch (id) {
        // Not handed over: the loading scene needs the description before the first frame.
        case kMsgAppInfo: storeDescription(payload); break;
        case kMsgLike: notify::later(notify::kSocialLike, payload); break;
        case kMsgAdReceived: notify::later(notify::kAdReceive, payload); break;
        case kMsgAdReady: onAdReady(payload); break;
        case kMsgGoogleServices: onGoogleServices(payload); break;
        default: break;
    }
}

void plat_msg_to_plat(int id, const std::string& payload) {
    if (JavaSide* side = state().javaSide) side->postMsgFromC(id, payload);
}

void plat_MailToSupport(const std::string& subject, const std::string& body, const std::string& recipient) {
    // The empty last piece makes the text end with a separator after the recipient.
    plat_msg_to_plat(kMsgMail, ZYL_Helper::string_join({subject, body, recipient, ""}, kPlatFieldSeparator));
}

void plat_AddLocalNotification(const std::string& id, const std::string& body, long seconds, const std::string& type) {
    // Doubled braces are fmt's way to write a plain one. The texts go through json::quote, which
    // adds their quotes, and the time stays a bare number.
    plat_msg_to_plat(kMsgAddReminder, fmt::format(R"({{"id":{},"body":{},"time":{},"type":{}}})", json::quote(id),
                                                  json::quote(body), seconds, json::quote(type)));
}

void plat_RemoveLocalNofification() {
    plat_msg_to_plat(kMsgRemoveReminders, "");
}

void plat_RatingAlertDismiss(int n) {
    plat_msg_to_plat(kMsgRatingDismissed, std::to_string(n));
}

void plat_PayToBuyCoin(const std::string& json) {
    plat_msg_to_plat(kMsgPurchase, json);
}

// The service number is ignored, here and in the other calls that take one.
void plat_LoginToService(int) {
    plat_msg_to_plat(kMsgSocialLogin, "");
}

void plat_LogoutSocialService(int) {
    plat_msg_to_plat(kMsgSocialLogout, "");
}

void plat_GetFriendList(int, bool invitable) {
    plat_msg_to_plat(invitable ? kMsgInvitableList : kMsgFriendList, "");
}

void plat_InviteFriends(int, const std::vector<std::string>& ids, const std::string& info) {
    // The ids travel as one comma-separated text and not as a JSON array, so an id must not
    // contain a comma.
    const std::string friends = ZYL_Helper::string_join(ids, ",");
    plat_msg_to_plat(kMsgInvite, json::toText(json::object({{"inviteInfo", info}, {"friends", friends}})));
}

bool plat_IsServiceAuthorized(int) {
    return state().authorized;
}

SocialUserData* plat_GetUserData(int) {
    // Never null; before the first login its fields are empty.
    return &state().socialUser;
}

std::string plat_getUUID() {
    // The lock covers the copy too, and the result is empty until a device id has arrived.
    const std::lock_guard lock(state().deviceIdLock);
    return state().deviceId;
}

int plat_DeviceOrientation() {
    return 1;
}

std::vector<std::string> plat_split(const std::string& payload, const std::string& separator) {
    std::vector<std::string> fields;
    ZYL_Helper::string_split(payload, fields, separator);
    return fields;
}
