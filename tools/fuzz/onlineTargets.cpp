// The Java side's messages, the backend's replies and requests, the record files and the deployment settings.
#include <map>
#include <optional>

#include "ZYLILE/core/GameModel.h"
#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_Ext_DataStream.h"
#include "backend/CloudFunctions.h"
#include "engine/core/HandOver.h"
#include "engine/core/Service.h"
#include "map/giftRewards.h"
#include "online/CustomNet.h"
#include "online/GameComponent.h"
#include "online/NetManager.h"
#include "online/ResComponent.h"
#include "online/openOrders.h"
#include "online/platBridge.h"
#include "platform/desktop/DeploymentFile.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "tools/fuzz/Target.h"

namespace fuzz {
namespace {

// One message a line, with the id up to the first colon and the payload after it. The bridge
// target starts from these, and play falls back on them when it is given no others, so the replies
// target runs them too.
constexpr char kSoundMessages[] = R"(1:{"version":"1.0","app_name":"a","app_channel":"c","app_dl_url":"u"}
100:device
32:1
33:1@_@Robin@_@picture
35:2@_@Maya@_@picture@_@3@_@Ingrid@_@picture
36:4@_@Tom@_@picture
37:request,4,5
16:1{"ex":"0","gameOrder":"1700000000000"}
16:0{"coins":2250000,"ex":"0","orderID":"o0","gameOrder":"1700000000000"}
16:0{"coins":2250000,"ex":"0","orderID":"o1","productId":"p"}
16:0{"coins":12,"ex":"6","orderID":"o2"}
16:1{"ex":"1"}
17:{"orderID":"o1","msg":"good"}
18:{"orderID":"o2","msg":"bad"}
42:{"plat":"network","isReady":true}
50:{"func":"f","ret":1.5e3}
14:
38:1
41:ad)";

// One reply a line, under the name of the cloud function it answers. Every Session that is not
// given replies of its own uses these, so an input for the bridge or a save file meets a backend
// that behaves.
constexpr char kSoundReplies[] = R"(userLogin:{"userName":"me"}
getVersion:{"gameConfig":{"gameVersion":"1.0","forceUpdate":0},"funSwitch":{"rateOpen":1,"rateCoin":1000,"ad":50,"adPercent":5}}
FaceBook_Login:{"userData":{"userName":"me"}}
getAllFriends:{"2":"maya","3":"ingrid"}
getFriendData:{"sendList":{"maya|1":1},"message":{"maya|2":1,"ingrid|1":1.5e3}}
sendMessage:{"sendList":{"maya|2":1,"ingrid|3":1},"message":{"maya|3":1}}
deleteGiftMessage:{"key1":"maya|2","key2":"maya|3","friendUserName":"maya"}
getInviteList:{"inviteList":["4"]}
inviteFriend:{"inviteList":["4","5"]}
userPay:{"order":"o1"}
paymentVertify:{"order":"o1"})";

// Calls for feedRequests, run one after another against the same backend, so a line can rely on
// what earlier ones left there.
constexpr char kSoundRequests[] = R"(userLogin:{"userName":""}
getVersion:{"platform":"desktop","n":1.5e3}
FaceBook_Login:{"userName":"ME","fbId":"1"}
getAllFriends:{"userName":"ME","fbList":["1","2"]}
sendMessage:{"sendName":"ME","getList":["YOU"],"messageType":"2"}
getFriendData:{"userName":"YOU"}
deleteGiftMessage:{"userName":"YOU","key1":"ME|2","key2":"ME|3"}
inviteFriend:{"userName":"ME","friendList":["4"]}
getInviteList:{"userName":"ME"}
clearFriendData:{"userName":"ME"}
userPay:{"userName":"ME","orderID":"o1"}
paymentVertify:{"orderID":"o1","vertifyRet":true,"vertifyInfo":"good"}
errorPayment:{"userName":"ME","errorInfo":"text"})";

// A single JSON document rather than named lines, so the line break in it is mere white space.
constexpr char kSoundSettings[] = R"({"backendHost":"a.example","testHost":"b.example:80","caFile":"ca.pem",
"supportAddress":"help@example.com","downloadUrl":"u","channels":{"10":{"appId":"a","apiKey":"k","n":1.5e3}}})";

// By cloud function. A call to any other fails.
std::map<std::string, std::string> backendReplies;

// Stands in for a round trip to the backend. A function without a prepared reply fails, and its
// callback gets the request's own body as the text.
void answerCall(const std::string& function, const std::string& body, const CloudCallback& callback) {
    const auto reply = backendReplies.find(function);
    const bool answered = reply != backendReplies.end();
    // Everything is captured by value, because the completion may run after this call has returned
    // and its references are gone. The text is a copy as well, so clearing backendReplies cannot
    // pull it away.
    engine::postToRenderThread([callback, answered, text = answered ? reply->second : body] {
        if (callback) callback(answered, text);
    });
}

// The online services without any screen.
class Session : public FreshEngine {
public:
    // The replies are in place before any service starts, so a call made during start-up finds its
    // answer.
    explicit Session(const std::string& replies = kSoundReplies) : FreshEngine(ROAMWELL_ASSET_DIR) {
        // The map is global and outlives the session. Without this, replies from one input would
        // answer the next, and a failure could not be repeated from its input alone.
        backendReplies.clear();
        // When a function is named twice, the later line wins.
        for (const auto& [function, reply] : namedLines(replies)) backendReplies[function] = reply;
        engine::service<GameModel>().loadGameCfg(0, 0);
        gameData::getInstance()->loadSpecialSale("xml/specialSale.xml");
        plat_connect(nullptr);
        ZYL_App::getInstance()->start();
        startPayingGifts();
    }

    // Makes every call that the screens can make, with these messages from the Java side in between.
    void play(const std::string& messages = kSoundMessages) {
        levelData& player = *levelData::getInstace();
        // The balances before any outside input, for the comparison at the end.
        const int64_t credits = player.getGold();
        const int gems = player.getGems();

        GameComponent& game = *GameComponent::getInstance();
        game.getGameVersion();
        game.InitGameData();
        game.FBLogin();
        game.getFriendListFromFB();
        game.getInviteFriendListFromFB();
        game.inviteFriend({});
        player.specialSaleBuy = true;  // An order of the offer, which the messages may answer.
        game.buyCoin(ResComponent::kCreditPack, 1, 0);
        // The messages go in before settle runs the engine, so they can overtake replies that the
        // calls above have posted.
        for (const auto& [id, payload] : namedLines(messages)) plat_receive(id, payload);
        settle();
        visitFriends(game);
        game.isNeedPlayAd();
        game.saveUserDataLocal();

        // Credits and gems may rise or stay, but not fall. An order worth 2250000 coins passes,
        // while an amount of -5 that reached the balance would fail here.
        expect(player.getGold() >= credits && player.getGems() >= gems, "nothing from outside takes money away");
        expect(game.rateCoin >= 0, "a rating costs nothing");
    }

private:
    // Runs the engine a little, so that posted completions are carried out and their results can
    // be used by the next step.
    void settle() { engine.runFor(0.1); }

    void visitFriends(GameComponent& game) {
        std::vector<Friend*> friends;
        game.getGameFriendList(friends);
        // The engine does not run between these four actions or between friends, so each starts
        // while completions of the earlier ones may be waiting. Without friends in the replies
        // nothing happens here.
        for (Friend* who : friends) {
            game.askGiftToFriend(who);
            game.sendGiftToFriend(who);
            game.helpGiftToFriend(who);
            game.collectGift(who);
        }
        FriendComponent::getInstance()->getUpdateFriendData();
        for (int pass = 0; pass < 2; ++pass) {  // The first only fetches the list.
            game.getCanInviteList(friends);
            settle();
        }
    }
};

// Only the messages vary, while the replies stay sound.
void feedBridge(const std::string& bytes) {
    Session().play(bytes);
}

// The reverse of feedBridge: the replies vary and the messages stay sound.
void feedReplies(const std::string& bytes) {
    Session(bytes).play();
}

void feedPaymentFile(const std::string& bytes) {
    Session session;
    // The constructor has already started the services, so the file turns up after start-up and is
    // there for the calls in play.
    session.folder.write("payment.txt", bytes);
    session.play("");
}

// The fuzzer sees the file unscrambled, where its comparisons can guide it.
void feedUserFile(const std::string& bytes) {
    Session session;
    std::string scrambled = bytes;
    // This changes the string in place, hence the copy of the constant input.
    ZYL_Helper::encryption(scrambled, -1);
    session.folder.write("userData.txt", scrambled);
    session.play("");
}

// The saved list of orders on their way to the store.
void feedOpenOrders(const std::string& bytes) {
    // Input that is no list of orders is refused here, and that is a good outcome.
    std::optional<OpenOrders> open = readOpenOrders(bytes);
    if (!open) return;
    const std::string written = toText(*open);
    // The second text is compared with the first one written, not with the input, which may differ
    // in spacing or key order. The has_value test comes first, so an unreadable text fails the
    // check instead of being dereferenced.
    expect(readOpenOrders(written).has_value() && toText(*readOpenOrders(written)) == written,
           "a list reads back as it was written");
    settleOpenOrder(*open, std::nullopt, 0, false);
    addOpenOrder(*open, 0, 0.0, 0);
    // Checked after the addition, when the list is longest, so an input that is already full has
    // to make room.
    expect(open->orders.size() <= kOpenOrdersKept && readOpenOrders(toText(*open)).has_value(),
           "a list stays readable as orders come and go");
}

// Writes the head texts, the count, then the record texts. The count is passed separately because
// a record may span several texts: the user seed has a count of 1 for four texts, the payments
// seed a count of 2 for two.
std::string recordFile(const std::vector<std::string>& head, int count, const std::vector<std::string>& texts) {
    ZYL_Ext_DataStream stream;
    for (const std::string& text : head) stream.write_utf8(text);
    stream.write_int32(count);
    for (const std::string& text : texts) stream.write_utf8(text);
    std::string bytes;
    stream.wrap(bytes, false);
    return bytes;
}

// User names are random, so ME and YOU stand for two that exist.
void feedRequests(const std::string& bytes) {
    // A new backend for each input, so no users or orders carry over.
    backend::CloudFunctions cloud(":memory:");
    std::string requests = bytes;
    for (const std::string alias : {"ME", "YOU"}) {
        // Splitting {"userName":"x"} at the quotes gives {, userName, :, x and }, so the name is
        // piece 3. A reply of another shape with fewer pieces makes at throw.
        const std::string user = plat_split(cloud.call("userLogin", R"({"userName":""})").json, "\"").at(3);
        // Done on the whole text before it is split into lines, so an alias inside a key such as
        // ME|2 is replaced too.
        ZYL_Helper::string_replace(requests, user, alias);
    }
    for (const auto& [function, body] : namedLines(requests)) {
        // Any refusal below 500 is accepted, also for a function name that does not exist. From
        // 500 up the backend itself has failed.
        expect(cloud.call(function, body).status < 500, "a bad request is the caller's fault");
    }
}

// Only std::runtime_error counts as a refusal. Any other exception leaves this function and ends
// the run as a finding.
void feedSettings(const std::string& bytes) {
    const TempFolder folder;
    try {
        DeploymentFile::read(folder.write("deployment.json", bytes));
    } catch (const std::runtime_error&) {
        // The refusal that the player would read.
    }
}

}  // namespace

// The name is both the word on the command line and the corpus folder, so renaming a target starts
// it on an empty corpus. Each seed is written there as a file of its own.
std::vector<Target> onlineTargets() {
    return {
        {"bridge", feedBridge, {kSoundMessages}},
        {"replies", feedReplies, {kSoundReplies}},
        {"requests", feedRequests, {kSoundRequests}},
        {"payments", feedPaymentFile, {recordFile({}, 2, {R"({"coins":12,"orderID":"o1"})", R"({"n":[1.5e3]})"})}},
        {"user", feedUserFile, {recordFile({GameComponent::getDataVersion(), "me"}, 1, {"maya", "2", "Maya", "u"})}},
        {"deployment", feedSettings, {kSoundSettings}},
        {"open-orders",
         feedOpenOrders,
         {R"({"next":1700000000002,"orders":[{"id":"1700000000000","ex":0,"offer":true,"refused":true},)"
          R"({"id":"1700000000001","ex":6,"offer":false,"refused":false}]})"}},
    };
}

}  // namespace fuzz

// The linker takes these in place of the game's two transports, so the real completions run at full speed and no
// socket is opened.

NetManager* NetManager::getInstance() {
    // An engine service like the game's other singletons, rather than a static object of its own.
    return &engine::service<NetManager>();
}

// Both transports end in answerCall, so a function gets the same reply whichever of them carries
// it.
void NetManager::httpSend(const std::string& funName, const std::string& body, const CloudCallback& callback) {
    fuzz::answerCall(funName, body, callback);
}

CustomNet* CustomNet::getInstance() {
    return &engine::service<CustomNet>();
}

void CustomNet::httpSend(const std::string& funName, const std::string& body, const CloudCallback& callback) {
    fuzz::answerCall(funName, body, callback);
}
