#pragma once

#include <string>

// What the online services post through ZYL_App, and the text that comes with it.
namespace notify {

inline constexpr char kGetVersion[] = "notify_get_ver";  // "1" answered, "0" failed.
inline constexpr char kHalfBuy[] = "notify_half_buy";    // The special offer was bought.

inline constexpr char kSocialConnect[] = "notify_fb_connect";  // "1" logged in, "0" refused.
inline constexpr char kSocialDisconnect[] = "notify_fb_disconnect";

inline constexpr char kFriendData[] = "notify_friend_data";
namespace friendData {
inline constexpr char kFirstList[] = "1";
inline constexpr char kAsked[] = "2";
inline constexpr char kSent[] = "3";
inline constexpr char kNoFriends[] = "3";
inline constexpr char kHelped[] = "4";
inline constexpr char kCollected[] = "5";  // Followed by "_" and the number of gifts.
inline constexpr char kUpdated[] = "6";
}  // namespace friendData

// What failed: "1" the social list, "2" the players among them, "3" friend data, "4" a gift, "5" an invitation.
inline constexpr char kHttpError[] = "notify_http_error";
inline constexpr char kFriendAsk[] = "notify_friend_ask";
inline constexpr char kFriendSend[] = "notify_friend_send";
inline constexpr char kInvitableFriends[] = "notify_get_invite_friend";
inline constexpr char kInviteList[] = "notify_get_invite_list";
inline constexpr char kInviteResult[] = "notify_get_invite_result";  // "1" invited, "0" not.

// These carry the platform's own text.
inline constexpr char kSocialLike[] = "mac_notify_Facebook_Like";
inline constexpr char kAdReceive[] = "mac_notify_ad_receive";
inline constexpr char kAdReady[] = "mac_notify_ad_ready";
inline constexpr char kGooglePlus[] = "mac_notify_Google_Plus";

// On the render thread; the listeners have run when it returns.
void now(const char* name, const std::string& data = "");
// From any thread; the next pump delivers it.
void later(const char* name, const std::string& data);

}  // namespace notify
