/*
 * Answers the messages the game sends to its Java side, with made-up sales and a sample social
 * account. A message is queued by postMsgFromC and handled on this object's own thread, one at a
 * time, and replies go back through plat_receive under a message id. Only the introduction runs on
 * the constructing thread. Once the constructor is done, m_loggedIn belongs to the queue's thread
 * and needs no lock, while the two refusal flags are atomic because they are set from outside it.
 */
#include "platform/desktop/SandboxJavaSide.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>

#include "ZYLILE/core/ZYL_Helper.h"
#include "backend/SamplePeople.h"
#include "backend/Secrets.h"
#include "engine/core/HandOver.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "online/json.h"

namespace {

// Written by sell and recognised by verify, so the two must agree on it.
constexpr char kOrderPrefix[] = "sandbox-";
constexpr size_t kIdDigits = 20;
// The whole reply when a login is refused, or when friends or invitations are asked for without a
// login.
constexpr char kFailure[] = "0";

void answer(int id, const std::string& payload) {
    plat_receive(std::to_string(id), payload);
}

void log(const char* what, const std::string& payload) {
    engine::logLine("desktop: %s %s", what, payload.c_str());
}

std::string appDescription(const std::string& downloadUrl) {
    // Zeroed first, so the fields are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return json::toText(json::object({{"version", ROAMWELL_VERSION},
                                      {"app_name", "SLOTS—ROAMWELL"},
                                      {"phoneVersion", fmt::format("{} {}", system.sysname, system.release)},
                                      {"deviceName", "Desktop"},
                                      {"phoneModel", std::string(system.machine)},
                                      {"app_channel", "desktop"},
                                      {"app_dl_url", downloadUrl}}));
}

void verify(const std::string& record) {
    const std::string order = json::findText(json::parseObject(record), "orderID").value_or("");
    // The prefix alone decides. No list of sales is kept, so an order from an earlier run still
    // verifies.
    const bool ours = order.starts_with(kOrderPrefix);
    answer(ours ? kMsgPurchaseVerified : kMsgPurchaseNotVerified,
           json::toText(json::object({{"orderID", order}, {"msg", ours ? "sandbox order" : "unknown order"}})));
}

void reportNoAds(const std::string& networks) {
    // Each network in the comma-separated list gets its own reply: "a,b" leads to two.
    for (const std::string& network : plat_split(networks, ",")) {
        answer(kMsgAdReady, json::toText(json::object({{"plat", network}, {"isReady", false}})));
    }
}

}  // namespace

SandboxJavaSide::SandboxJavaSide(Options options)
    : m_options(std::move(options)), m_loginMarker(engine::files::writableFolder() + "social-login") {
    plat_connect(this);
    introduce();
}

SandboxJavaSide::~SandboxJavaSide() {
    // Disconnects first. The thread, as the last member, then finishes its waiting tasks while the
    // other members still exist.
    plat_connect(nullptr);
}

template <class People>
std::string SandboxJavaSide::describe(const People& people) const {
    // One flat list with three fields for each person: id, name, picture. A person without a
    // picture still gets an empty third field, or everyone after would be shifted by one.
    std::vector<std::string> fields;
    for (const backend::SamplePerson& person : people) {
        const std::string& folder = m_options.picturesUrl;
        const std::string picture = folder.empty() ? "" : folder + person.socialId + ".png";
        fields.insert(fields.end(), {person.socialId, person.name, picture});
    }
    return ZYL_Helper::string_join(fields, kPlatFieldSeparator);
}

// Called straight from the constructor rather than through the queue, so these answers are given
// before it returns. A marker file left by an earlier run logs the account in again.
void SandboxJavaSide::introduce() {
    answer(kMsgAppInfo, appDescription(m_options.downloadUrl));
    answer(kMsgDeviceId, m_options.deviceId);
    if (engine::files::exists(m_loginMarker)) logIn();
}

void SandboxJavaSide::postMsgFromC(int id, const std::string& payload) {
    // The id and payload are copied because the task outlives this call. What beginPendingWork
    // returns is held by the task too, and so is let go only after handle has run.
    m_thread.post([this, id, payload, pending = engine::beginPendingWork()] { handle(id, payload); });
}

// Messages that are only logged get no reply. The two lists are answered under the id they were
// asked with.
void SandboxJavaSide::handle(int id, const std::string& payload) {
    switch (id) {
        case kMsgPurchase: sell(payload); break;
        case kMsgVerifyPurchase: verify(payload); break;
        case kMsgSocialLogin: logIn(); break;
        case kMsgSocialLogout: logOut(); break;
        case kMsgFriendList: answer(id, m_loggedIn ? describe(backend::kSampleFriends) : kFailure); break;
        case kMsgInvitableList: answer(id, m_loggedIn ? describe(backend::kSampleInvitees) : kFailure); break;
        case kMsgInvite: invite(payload); break;
        case kMsgAdReady: reportNoAds(payload); break;
        case kMsgShowUrl: log("open link", payload); break;
        case kMsgMail: log("mail", payload); break;
        case kMsgLogEvent: log("event", payload); break;
        case kMsgAddReminder: log("reminder", payload); break;
        case kMsgRemoveReminders: log("remove reminders", payload); break;
        case kMsgRatingDismissed: log("rating", payload); break;
        case kMsgAd: log("ad", payload); break;
        case kMsgLike: log("like", payload); break;
        case kMsgGoogleServices: log("social action", payload); break;
        default: log("unknown message", std::to_string(id));
    }
}

void SandboxJavaSide::sell(const std::string& request) {
    const rapidjson::Document pack = json::parseObject(request);
    const std::string product = json::findText(pack, "id").value_or("");
    const std::string ex = json::quote(json::findText(pack, "ex").value_or(""));
    const std::optional<std::string> gameOrder = json::findText(pack, kPurchaseGameOrder);
    // The game's order is echoed only if the request had one. The text brings its own leading
    // comma, so an empty echo still leaves valid JSON.
    const std::string echo = gameOrder ? fmt::format(R"(,"{}":{})", kPurchaseGameOrder, json::quote(*gameOrder)) : "";
    // The reply is a digit followed by JSON: 1 for a refusal, 0 for a sale. With "ex" set to "a"
    // and no game order, a refusal reads 1{"ex":"a"}. A request without a product id is refused as
    // well.
    if (m_refusePurchases || product.empty()) {
        answer(kMsgPurchase, fmt::format(R"(1{{"ex":{}{}}})", ex, echo));
        return;
    }
    answer(kMsgPurchase, fmt::format(R"(0{{"coins":{},"ex":{},"orderID":"{}{}","productId":{}{}}})",
                                     ZYL_Helper::json_readInt(pack, "money", 0), ex, kOrderPrefix,
                                     backend::randomHex(kIdDigits), json::quote(product), echo));
}

void SandboxJavaSide::logIn() {
    // A refusal changes nothing else: an account that is already connected stays so, and its
    // marker file remains.
    if (m_refuseLogins) {
        answer(kMsgSocialLogin, kFailure);
        return;
    }
    m_loggedIn = true;
    // Only the file's existence is checked at the next start; the name in it is not read back.
    std::ofstream(m_loginMarker) << backend::kSampleAccount.name << '\n';
    answer(kMsgSocialStatus, "1");
    answer(kMsgSocialLogin, describe(std::array{backend::kSampleAccount}));
}

void SandboxJavaSide::logOut() {
    m_loggedIn = false;
    // Logging out without a marker file is no error, and a failed removal does not stop the reply.
    std::error_code ignored;
    std::filesystem::remove(m_loginMarker, ignored);
    answer(kMsgSocialStatus, "0");
}

void SandboxJavaSide::invite(const std::string& request) const {
    if (!m_loggedIn) {
        answer(kMsgInvite, kFailure);
        return;
    }
    log("invitation", request);
    std::string invited = json::findText(json::parseObject(request), "friends").value_or("");
    if (invited.empty()) {  // The player would now choose in a dialog; here everyone is chosen.
        for (const auto& person : backend::kSampleInvitees) {
            invited += fmt::format("{}{}", invited.empty() ? "" : ",", person.socialId);
        }
    }
    // The reply is a new request id, a comma and then the invited ids, themselves separated by
    // commas.
    answer(kMsgInvite, backend::randomHex(kIdDigits) + "," + invited);
}
