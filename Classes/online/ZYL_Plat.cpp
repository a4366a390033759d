/*
 * Turns small requests into messages for the Java bridge, building JSON where a message needs
 * several fields. Two parts also keep state. The rating prompt saves its answer in the store for
 * the current app version, along with a text that canReviewWithInfo remembers in memory until a
 * commit method writes it. Ad readiness is a locked set of network names, shared by the threads
 * that update and query it.
 */
#include "online/ZYL_Plat.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/system/Store.h"
#include "online/json.h"
#include "online/platBridge.h"

namespace {

constexpr char kReviewVersionKey[] = "review_version";
constexpr char kReviewModelKey[] = "review_model";
constexpr char kReviewInfoKey[] = "review_info";

struct RememberedReviewInfo {
    std::string text;
};

struct ReadyAdNetworks {
    std::mutex lock;
    std::set<std::string> names;
};

void storeReviewState(int model, const std::string& info) {
    engine::store().setInt(kReviewModelKey, model);
    engine::store().setString(kReviewInfoKey, info);
    engine::store().flush();
}

// The action is pasted in without escaping, so it must stay a plain literal such as those below.
// The networks are quoted and may hold any text.
void sendAdAction(const char* action, int type, const std::string& networks) {
    plat_msg_to_plat(kMsgAd,
                     fmt::format(R"({{"action":"{}","type":{},"plat":{}}})", action, type, json::quote(networks)));
}

}  // namespace

void ZYL_Plat::showUrl(const std::string& url) {
    plat_msg_to_plat(kMsgShowUrl, url);
}

std::string ZYL_Plat::getUUID() {
    return plat_getUUID();
}

void ZYL_Plat::logEvent(const std::string& text) {
    plat_msg_to_plat(kMsgLogEvent, text);
}

int ZYL_Plat_Review::canReview() {
    const std::string version = ZYL_App::getInstance()->appInfo().m_strVersion;
    // A new app version discards the old answer. The version is set before storeReviewState so
    // that its flush covers the version and the reset together.
    if (engine::store().getString(kReviewVersionKey) != version) {
        engine::store().setString(kReviewVersionKey, version);
        storeReviewState(kUnanswered, "");
    }
    switch (engine::store().getInt(kReviewModelKey, kUnanswered)) {
        case kUnanswered: return 1;
        case kAskAgain: return 2;
        // Any other stored number, kRated included, keeps the prompt away until the version
        // changes.
        default: return 0;
    }
}

bool ZYL_Plat_Review::canReviewWithInfo(const std::string& info) {
    engine::service<RememberedReviewInfo>().text = info;
    // canReview has to run first, since it clears the text of an older version before the
    // comparison reads it. A text equal to the last committed one is not asked about again, even
    // after kAskAgain.
    return canReview() != 0 && getLastCommitInfo() != info;
}

std::string ZYL_Plat_Review::getLastCommitInfo() {
    return engine::store().getString(kReviewInfoKey);
}

void ZYL_Plat_Review::commit_review() {
    storeReviewState(kRated, engine::service<RememberedReviewInfo>().text);
    plat_RatingAlertDismiss(1);
}

// The model is stored unchecked and decides what canReview returns next: 2 asks again, 0 counts as
// unanswered, and others silence the prompt for this version.
void ZYL_Plat_Review::commit_cancelReview(int model) {
    storeReviewState(model, engine::service<RememberedReviewInfo>().text);
}

void ZYL_Plat_Ad::showAd(int type, const std::string& networks) {
    sendAdAction("show", type, networks);
}

void ZYL_Plat_Ad::hideAd() {
    sendAdAction("hide", 0, "");
}

void ZYL_Plat_Ad::postAdReadyStatus(int, const std::vector<std::string>& networks) {
    plat_msg_to_plat(kMsgAdReady, ZYL_Helper::string_join(networks, ","));
}

// One ready network is enough, and an empty list is never ready. The type is ignored, so readiness
// counts for a network as a whole.
bool ZYL_Plat_Ad::getAdReadyStatus(int, const std::vector<std::string>& networks) {
    auto& ready = engine::service<ReadyAdNetworks>();
    const std::lock_guard lock(ready.lock);
    return std::ranges::any_of(networks, [&](const std::string& network) { return ready.names.contains(network); });
}

void ZYL_Plat_Ad::setAdReadyStatus(int, const std::string& network, bool ready) {
    if (network.empty()) return;
    auto& networks = engine::service<ReadyAdNetworks>();
    const std::lock_guard lock(networks.lock);
    if (ready) {
        networks.names.insert(network);
    } else {
        networks.names.erase(network);
    }
}

// The record is already JSON and goes over unchanged. ResComponent calls this once the backend has
// the order, on channels that verify purchases.
void ZYL_Plat_Pay::verifyPay(const std::string& record) {
    plat_msg_to_plat(kMsgVerifyPurchase, record);
}

void ZYL_Plat_Google_Services_doAction(const std::string& func, const std::string& info) {
    plat_msg_to_plat(kMsgGoogleServices,
                     fmt::format(R"({{"func":{},"info":{}}})", json::quote(func), json::quote(info)));
}

void ZYL_Plat_Google_Services::plus() {
    engine::logLine("ZYL_Plat_Google_Services::plus()");
    ZYL_Plat_Google_Services_doAction("plus", "");
}

void ZYL_Plat_Google_Services::share(const std::string& info) {
    engine::logLine("ZYL_Plat_Google_Services::share()");
    ZYL_Plat_Google_Services_doAction("share", info);
}

void ZYL_Plat_Google_Services::follow(const std::string& info) {
    engine::logLine("ZYL_Plat_Google_Services::follow()");
    ZYL_Plat_Google_Services_doAction("follow", info);
}

void ZYL_Plat_SNS_Facebook::doAction_like() {
    plat_msg_to_plat(kMsgLike, "");
}
