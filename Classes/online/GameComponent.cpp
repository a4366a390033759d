/*
 * Keeps the player's identity and the remote switches in step with the backend. At the start the
 * user file supplies the name, the login sends it, and a good answer completes the name and writes
 * the file again. A version reply overwrites the switch fields, from which isNeedPlayAd then draws
 * its choice. A user file that cannot be used is moved away before an empty one takes its place.
 */
#include "online/GameComponent.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/system/Files.h"
#include "online/NetManager.h"
#include "online/RecordReader.h"
#include "online/json.h"
#include "online/notifications.h"
#include "shell/ui.h"

namespace {

constexpr char kUserFile[] = "userData.txt";
// Loading and saving must agree on this, or the file written by one run is unreadable to the next.
constexpr bool kScrambled = true;
constexpr int kMaxRepeatedLogins = 3;

}  // namespace

GameComponent* GameComponent::getInstance() {
    return &engine::service<GameComponent>();
}

void GameComponent::InitGameData() {
    engine::logLine("开始加载玩家数据");
    userLogin();
    m_purchases->loadPaymentRecord();  // After the user file: the records go out under the user name.
}

// The file comes first because the login request carries the name read from it. A fresh file
// leaves the name empty, which asks for a new user.
void GameComponent::userLogin() {
    loadLocalUserData();
    loginToServer();
}

void GameComponent::loginToServer() {
    const std::string body = JsonGetString(json::object({{"userName", userName}, {"deviceNumber", ""}}));
    // The callback holds a bare this, so the component must outlive the request.
    NetManager::getInstance()->httpSend("userLogin", body,
                                        std::bind_front(&GameComponent::NET_getServerUserData, this));
}

void GameComponent::NET_getServerUserData(bool success, const std::string& reply) {
    // A hotel's login page also comes with status 200, and must not cost the player the account.
    const rapidjson::Document user = success ? json::parseObject(reply) : rapidjson::Document();
    // A failed call leaves a null document, so this one test covers it along with replies that are
    // no JSON object. Name and file stay untouched, and no new attempt starts here.
    if (!user.IsObject()) {
        engine::logLine("连接到服务器失败");
        return;
    }
    engine::logLine("连接到服务器成功:%s", reply.c_str());

    if (!user.HasMember("userName")) {
        // The backend does not know this name; an empty one asks for a new user.
        if (m_repeatedLogins == kMaxRepeatedLogins) return;
        // With the limit at 3, replies one to three without a name each start another login and
        // the fourth gives up, so one run of refusals costs four requests. Only the name in memory
        // is cleared; the file keeps the old one until a login succeeds.
        ++m_repeatedLogins;
        userName.clear();
        loginToServer();
        return;
    }
    // A name the player already has wins over the one in the reply.
    if (userName.empty()) userName = json::findText(user, "userName").value_or("");
    m_social->getFBServerData();
    saveUserDataLocal();
}

void GameComponent::getGameVersion() {
    const std::string platform = ZYL_App::getInstance()->appInfo().m_strAppChannel;
    NetManager::getInstance()->httpSend("getVersion", JsonGetString(json::object({{"platform", platform}})),
                                        std::bind_front(&GameComponent::NET_getGameVersion, this));
}

// Each read passes the present value as its fallback, so a missing section or member leaves that
// switch alone. The payload "1" tells that the call succeeded, not that both sections were there.
void GameComponent::NET_getGameVersion(bool success, const std::string& reply) {
    const rapidjson::Document version = success ? json::parseObject(reply) : rapidjson::Document();
    if (const rapidjson::Value* config = json::findObject(version, "gameConfig")) {
        gameVersion = ZYL_Helper::json_readString(*config, "gameVersion", gameVersion);
        forceUpdate = ZYL_Helper::json_readInt(*config, "forceUpdate", forceUpdate);
    }
    if (const rapidjson::Value* switches = json::findObject(version, "funSwitch")) {
        rateOpen = ZYL_Helper::json_readInt(*switches, "rateOpen", rateOpen);
        rateCoin = std::max(ZYL_Helper::json_readInt(*switches, "rateCoin", rateCoin), 0);
        ad = ZYL_Helper::json_readInt(*switches, "ad", ad);
        adPercent = ZYL_Helper::json_readInt(*switches, "adPercent", adPercent);
    }
    notify::now(notify::kGetVersion, success ? "1" : "0");
}

GameComponent::AdChoice GameComponent::isNeedPlayAd() {
    // The draw has 101 outcomes, 0 to 100. With ad at 30, draws 0 to 29 go on to an ad; with ad at
    // 100, a draw of 100 still means none.
    if (ad == 0 || getRandomInt(0, 100) >= ad) return kNoAd;
    // Between the two ends the switch reads the other way round. The backend's values are tuned to that.
    if (adPercent == 0) return kNetworkAd;
    if (adPercent == 100) return kHouseAdFirst;
    // With adPercent at 30, draws 0 to 29 give the network ad and the other 71 the house ad.
    return getRandomInt(0, 100) < adPercent ? kNetworkAd : kHouseAdFirst;
}

// Reads in exactly the order in which saveUserDataLocal writes: version, name, count, then four
// texts for each friend.
void GameComponent::loadLocalUserData() {
    RecordReader file(kUserFile, kScrambled);
    const std::string version = file.readText();
    const std::string name = file.readText();
    if (!isCurrentVersion(version) || file.ranOut()) {
        // Must come before createNewDataFile, which writes to the same path. A file of another
        // version takes this way too, not just a damaged one.
        setAsideUserFile();
        createNewDataFile();
        return;
    }

    userName = name;
    m_friends->clearGameFriends();
    // The count is not relied on: zero or less reads no friends, and one too large ends at the
    // break below, which drops the cut-off record and keeps the whole ones before it.
    for (int left = file.readInt(); left > 0; --left) {
        const Friend record{.backendId = file.readText(),
                            .socialId = file.readText(),
                            .name = file.readText(),
                            .picture = file.readText()};
        if (file.ranOut()) break;
        m_friends->addGameFriend(record);
    }
}

// The name leads to the player's account and friends at the backend, so a file that cannot be read is kept.
void GameComponent::setAsideUserFile() {
    const std::string path = ZYL_IO::file_get_writePath(kUserFile);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return;  // A first start, or nothing to keep.
    const std::string aside = engine::files::setAside(path, error);
    if (error) {
        engine::logLine("%s cannot be set aside: %s", path.c_str(), error.message().c_str());
        return;
    }
    const std::string message = fmt::format(
        "The name you play under online was damaged, so a new one has begun. The old file is kept as {}", aside);
    tellPlayer(message);
}

// A change to this layout needs a new getDataVersion text, or the loader would take old files for
// current ones. Files with the former text are then set aside, their names included.
void GameComponent::saveUserDataLocal() {
    ZYL_Ext_DataStream stream;
    stream.write_utf8(getDataVersion());
    stream.write_utf8(userName);
    stream.write_int32(static_cast<int>(m_friends->gameFriends().size()));
    for (const Friend* record : m_friends->gameFriends()) {
        stream.write_utf8(record->backendId);
        stream.write_utf8(record->socialId);
        stream.write_utf8(record->name);
        stream.write_utf8(record->picture);
    }
    stream.save(kUserFile, kScrambled);
}

// Saving at once leaves a valid file with an empty name and no friends, so a start without a
// connection does not make the next one find a damaged file.
void GameComponent::createNewDataFile() {
    engine::logLine("init new userData,first play!!");
    initUserData();
    saveUserDataLocal();
}

void GameComponent::initUserData() {
    userName.clear();
    m_friends->clearGameFriends();
}

std::string GameComponent::JsonGetString(const rapidjson::Value& document) {
    return json::toText(document);
}

// Needs 0 <= a <= b, as the cast cuts toward zero. The added 1 gives b its share: for 0 to 100, a
// random 0.5 becomes 50.5 and then 50.
int GameComponent::getRandomInt(int a, int b) {
    const float drawn = engine::randomFloat() * static_cast<float>(b - a + 1) + static_cast<float>(a);
    return std::min(static_cast<int>(drawn), b);  // The sum can round up to b + 1.
}
