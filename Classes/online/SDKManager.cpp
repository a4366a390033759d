/*
 * Passes the game's typed requests to the Java side through the plat_ calls and routes the answers
 * back. A login, friend or invite request first stores its callback in the shared SDKManager; the
 * matching game_ function fetches it when the answer arrives. Purchases take another path: the
 * request leaves as JSON, and its answer and later verdict go straight to ResComponent. Reminder
 * times are worked out here from the local clock and the free bonus in levelData.
 */
#include "online/SDKManager.h"

#include <fmt/format.h>

#include <ctime>

#include "ZYLILE/core/ZYL_App.h"
#include "engine/core/Service.h"
#include "online/Deployment.h"
#include "online/ResComponent.h"
#include "online/json.h"
#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/levelData.h"
#include "shell/stageTools.h"

namespace {

constexpr size_t kMaxInvitees = 10;

constexpr long kHourSeconds = 3600;
constexpr long kDaySeconds = 24 * kHourSeconds;
constexpr long kReminderHour = 10;

// A whole day when it is exactly that time now.
long secondsUntilReminder(int64_t nowMillis) {
    const std::time_t now = nowMillis / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // Negative once the hour has passed. At 09:30:15 it is 3600 - 1800 - 15 = 1785. At 14:20:00 it
    // is -14400 - 1200 = -15600, and the added day makes that 70800, ten o'clock tomorrow.
    const long seconds = (kReminderHour - local.tm_hour) * kHourSeconds - local.tm_min * 60L - local.tm_sec;
    return local.tm_hour < kReminderHour ? seconds : seconds + kDaySeconds;
}

// 0 once the bonus is due.
int secondsUntilFreeBonus(int64_t nowMillis) {
    return secondsLeft(Tools::str_to_longlong(levelData::getInstace()->getLastTime()), nowMillis, kFreeBonusSeconds);
}

}  // namespace

SDKManager* SDKManager::getInstance() {
    return &engine::service<SDKManager>();
}

bool SDKManager::isServiceAuthorized() const {
    return plat_IsServiceAuthorized(m_service);
}

SocialUserData* SDKManager::getSocialUserData() const {
    return isServiceAuthorized() ? plat_GetUserData(m_service) : nullptr;
}

void SDKManager::loginToSocialService(LoginCallback callback) {
    m_loginCallback = std::move(callback);
    plat_LoginToService(m_service);
}

void SDKManager::logoutSocialService() {
    plat_LogoutSocialService(m_service);
}

// Friends and invitable friends have separate callback slots, so one request of each kind can be
// under way together. The flag in the answer tells game_GetFriendListCallBack which slot to use.
void SDKManager::getSocialFriendList(FriendsCallback callback) {
    m_friendsCallback = std::move(callback);
    plat_GetFriendList(m_service, false);
}

void SDKManager::getSocialInviteFriendList(FriendsCallback callback) {
    m_invitableCallback = std::move(callback);
    plat_GetFriendList(m_service, true);
}

void SDKManager::inviteFriends(std::vector<std::string> ids, InviteCallback callback, const std::string& info) {
    // Exactly ten still go through. Eleven drop the whole list rather than its tail, because an
    // empty list hands the choice to the player.
    if (ids.size() > kMaxInvitees) ids.clear();
    m_inviteCallback = std::move(callback);
    plat_InviteFriends(m_service, ids, info);
}

std::string SDKManager::getServiceName(SocialService service) {
    return service == kServiceFacebook ? "Facebook" : "";
}

// json::quote adds the quotation marks and escapes of the texts, so the format has none around
// them. The name in kPurchaseGameOrder is pasted in as it is and must need no escaping.
void SDKManager::payToBuyCoin(int money, const std::string& id, const std::string& ex, int channel, int rate,
                              const std::string& gameOrder) {
    // The game's id last, so that the members before it stay as a Java side that does not know it reads them.
    plat_PayToBuyCoin(fmt::format(R"({{"channel":{}, "money":{}, "id":{}, "ex":{},"rate":{},"{}":{}}})", channel, money,
                                  json::quote(id), json::quote(ex), rate, kPurchaseGameOrder, json::quote(gameOrder)));
}

void SDKManager::ratingAlertDismiss(int n) {
    plat_RatingAlertDismiss(n);
    m_showRatingAlert = false;
}

void SDKManager::addLocalNotification() {
    const int64_t now = stageTools::getSystemTime();
    const long untilReminder = secondsUntilReminder(now);
    // The bonus must be due strictly before the reminder: with 1785 seconds to go, one due in 1784
    // is announced and one due in 1785 is not.
    if (levelData::getInstace()->freeBonusReady != 0 || secondsUntilFreeBonus(now) < untilReminder) {
        plat_AddLocalNotification("applicationLifesAreFull", "Collect your free bonus!", untilReminder, "");
    }
    // Scheduled in either case, a full day from now and not at the reminder hour.
    plat_AddLocalNotification("applicationSleepTooLong", "Hi！guys~Collect your free bonus!", kDaySeconds, "");
}

void SDKManager::removeLocalNofification() {
    plat_RemoveLocalNofification();
}

void SDKManager::openMailToSupport() {
    const ZYL_AppInfo app = ZYL_App::getInstance()->appInfo();
    const ZYL_DeviceInfo device = ZYL_App::getInstance()->deviceInfo();
    const std::string body = fmt::format(
        "Hi,<br /><br /><br /><br /><br />System Info:<br />Device: {}<br />DeviceMode: {} <br />"
        "OS: {}<br />Version:{}",
        device.m_strDeviceName, device.m_strPhoneModel, device.m_strPhoneVersion, app.m_strVersion);
    plat_MailToSupport(app.m_strAppName + " Support", body, deployment().supportAddress);
}

bool SDKManager::isDevicePortrait() const {
    return plat_DeviceOrientation() != 0;
}

void game_buyCoins(bool success, const std::string& record) {
    ResComponent::getInstance()->APP_buyCoin(success, record);
}

void game_verifyPayCoins(bool verified, const std::string& payload) {
    ResComponent::getInstance()->paymentVertify(verified, payload);
}

// The getter returns a copy, so the callback may start another login, which replaces the stored
// one, while it runs. The test matters because calling an empty std::function throws.
void game_LoginCallBack(bool success, SocialUserData* user) {
    if (const auto callback = SDKManager::getInstance()->loginCallBack()) callback(user, success);
}

void game_GetFriendListCallBack(bool success, bool invitable, const std::vector<SocialUserData*>& users) {
    const SDKManager* manager = SDKManager::getInstance();
    const auto callback = invitable ? manager->inviteFriendsCallBack() : manager->friendsCallBack();
    if (callback) callback(users, success);
}

void game_InviteFriendCallBack(bool success, const std::vector<std::string>& ids) {
    if (const auto callback = SDKManager::getInstance()->inviteCallBack()) callback(success, ids);
}

// Sets just the atomic flag. The callbacks have no lock, so this thread must not touch them.
void game_shouldShowRatingAlert(bool show) {
    SDKManager::getInstance()->m_showRatingAlert = show;
}
