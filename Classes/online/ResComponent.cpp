#include "online/ResComponent.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/system/Store.h"
#include "online/BaseDefine.h"
#include "online/GameComponent.h"
#include "online/SDKManager.h"
#include "online/json.h"
#include "online/notifications.h"
#include "online/openOrders.h"
#include "online/platBridge.h"
#include "online/priceLadder.h"
#include "online/talkData.h"
#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/netLoading.h"
#include "shell/stageTools.h"

namespace {

constexpr int kStoreRate = 1000;
constexpr float kStoreWaitSeconds = 10;
constexpr int kZWaitingLayer = 5;
constexpr unsigned kWalletLimit = 99'999'998;
constexpr char kOpenOrdersKey[] = "open_orders";

constexpr bool isPack(int pack) {
    return pack >= 1 && pack <= kPackCount;
}

// The ex code travels with a purchase and names its pack: 0 to 5 are credits, 6 to 11 gems.
constexpr int kFirstGemCode = kPackCount;

constexpr int exCodeOf(int type, int pack) {
    return pack - 1 + (type == ResComponent::kGemPack ? kFirstGemCode : 0);
}

// Empty for a code that names no pack.
std::string priceOf(int exCode) {
    return exCode >= 0 && exCode < 2 * kPackCount ? priceOfStep(exCode % kPackCount) : "";
}

// Replaces the boost of an earlier purchase.
void setLuckBoost(const std::string& price) {
    const std::optional<int> level = stepOfPrice(price);
    if (!level) return;
    levelData::getInstace()->setWeightLevel(*level);
    levelData::getInstace()->setWeightCount(kPriceLadder[*level].luckSpins);
}

void payOffer(const specialSaleInfo& offer) {
    const std::string price = Tools::double_to_str(offer.fullPrice);
    setLuckBoost(price);
    reportGain("半价购买金币" + price, 1);
    reportCreditsGained("半价购买金币" + price, offer.credits);
    grantCredits(offer.credits);
    endSpecialOffer();  // The player may have left the screen that showed it.
    levelData* player = levelData::getInstace();
    player->setPayMaxValue(player->getPayMaxValue() + offer.fullPrice);
}

void payCreditPack(int amount, const std::string& price) {
    setLuckBoost(price);
    reportCreditPack(amount, price);
    grantCredits(amount);
}

void payGemPack(int amount, const std::string& price) {
    grantGems(amount);
    setLuckBoost(price);
    reportGemPack(amount, price);
}

// A damaged list cannot say which order an answer is for, so the answers are then paid as their packs.
OpenOrders savedOpenOrders() {
    const std::string saved = engine::store().getString(kOpenOrdersKey);
    if (saved.empty()) return {};
    std::optional<OpenOrders> open = readOpenOrders(saved);
    if (!open) engine::logLine("the open orders cannot be read and are forgotten: %s", saved.c_str());
    return std::move(open).value_or(OpenOrders{});
}

void saveOpenOrders(const OpenOrders& open) {
    engine::store().setString(kOpenOrdersKey, toText(open));
}

std::optional<OpenOrder> settleSavedOrder(const std::optional<std::string>& id, std::optional<int> exCode,
                                          bool approved) {
    OpenOrders open = savedOpenOrders();
    std::optional<OpenOrder> settled = settleOpenOrder(open, id, exCode, approved);
    if (settled) saveOpenOrders(open);
    return settled;
}

bool addUpToLimit(unsigned& counter, unsigned amount) {
    if (uint64_t{counter} + amount > kWalletLimit) return false;
    counter += amount;
    return true;
}

bool subtractIfCovered(unsigned& counter, unsigned amount) {
    if (counter < amount) return false;
    counter -= amount;
    return true;
}

}  // namespace

ResComponent* ResComponent::getInstance() {
    return &engine::service<ResComponent>();
}

ResComponent::ResComponent() = default;
ResComponent::~ResComponent() = default;

std::string ResComponent::getPayStr(int type, int pack) {
    PayCoin ids;
    if (type == kCreditPack) BaseDefine::getPayCoinId(BaseDefine::currentChannel(), ids);
    if (type == kGemPack) BaseDefine::getPayGemId(BaseDefine::currentChannel(), ids);
    return isPack(pack) ? ids[pack - 1] : "";
}

int ResComponent::getBuyNum(int type, int pack) {
    if (!isPack(pack)) return 0;
    if (type == kCreditPack) return kPriceLadder[pack - 1].credits;
    return type == kGemPack ? kPriceLadder[pack - 1].gems : 0;
}

bool ResComponent::buyCoin(int type, int pack, int channel) {
    const std::string productId = getPayStr(type, pack);
    const int amount = getBuyNum(type, pack);
    if (productId.empty() || amount <= 0) return false;

    const int exCode = exCodeOf(type, pack);
    const levelData* player = levelData::getInstace();
    OpenOrders open = savedOpenOrders();
    const OpenOrder& order =
        addOpenOrder(open, exCode, player->specialSaleBuy ? std::optional(player->getPayMaxValue()) : std::nullopt,
                     stageTools::getSystemTime());
    saveOpenOrders(open);
    // On the disk before the store has it: the system may end the game as the store's screen comes up, and the answer
    // then comes to the next run.
    engine::store().flush();
    SDKManager::getInstance()->payToBuyCoin(amount, productId, std::to_string(exCode), channel, kStoreRate, order.id);
    showWaitDlg(kStoreWaitSeconds);
    return true;
}

void ResComponent::APP_buyCoin(bool ok, const std::string& payload) {
    removeWaitDlg();
    engine::logLine("充值结果返回：%d--%s", ok, payload.c_str());
    levelData* player = levelData::getInstace();
    player->specialSaleBuy = false;  // Each order noted its own when it went out.

    const rapidjson::Document answer = json::parseObject(payload);
    if (ok && !answer.IsObject()) {
        sendErrorPayment(payload);
        return;
    }
    const auto order = json::findText(answer, "orderID");
    if (ok && order && wasCredited(*order)) {
        refuseRepeat(payload, *order);
        return;
    }

    // Only an answer that names its order or its pack settles one: an unreadable one may yet come again. It is settled
    // in the commit of the credit, so a kill cannot pay the order as one thing now and as another later.
    const auto exText = json::findText(answer, "ex");
    const int exCode = ZYL_Helper::string_atoi(exText.value_or("0"));
    const std::optional<OpenOrder> settled =
        settleSavedOrder(json::findText(answer, kPurchaseGameOrder), exText ? std::optional(exCode) : std::nullopt, ok);
    if (!ok) return;

    // The tier that the offer showed, though another offer's answer may have moved it on since: only an answer to the
    // offer pays it.
    const double payMaxShown = settled && settled->offerPayMax ? *settled->offerPayMax : player->getPayMaxValue();
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(payMaxShown);
    const bool isOffer = settled && settled->fromOffer && isPack(offer.id) && exCode == exCodeOf(kCreditPack, offer.id);
    const int coins = std::max(ZYL_Helper::json_readInt(answer, "coins", 0), 0);
    if (isOffer) {
        payOffer(offer);
    } else if (exCode < kFirstGemCode) {
        payCreditPack(coins, priceOf(exCode));
    } else {
        payGemPack(coins, priceOf(exCode));
    }
    commitPurchase(payload);
    talkData::getInstance()->onBuySuccessed(player->orderId);
    GameComponent::getInstance()->saveUserDataLocal();
    if (isOffer) notify::now(notify::kHalfBuy);
}

void ResComponent::startNetLoading() {
    engine::Scene* scene = engine::stage().runningScene();
    if (m_waitingLayer || !scene) return;
    m_waitingLayer = scene->addChild(netLoading::create(), kZWaitingLayer);
}

void ResComponent::removeNetLoading() {
    if (!m_waitingLayer) return;
    m_waitingLayer->removeFromParent();
    m_waitingLayer = nullptr;
}

void ResComponent::init(unsigned money, unsigned beans, unsigned, unsigned) {
    m_money = money;
    m_beans = beans;
}

bool ResComponent::AddMoney(unsigned amount) {
    return addUpToLimit(m_money, amount);
}

bool ResComponent::AddBean(unsigned amount) {
    return addUpToLimit(m_beans, amount);
}

bool ResComponent::ReduceMoney(unsigned amount) {
    return subtractIfCovered(m_money, amount);
}

bool ResComponent::ReduceBean(unsigned amount) {
    return subtractIfCovered(m_beans, amount);
}
