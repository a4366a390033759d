#include "map/checkout.h"

#include "online/BaseDefine.h"
#include "online/ResComponent.h"
#include "online/talkData.h"
#include "shell/Tools.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/stageTools.h"

namespace {

constexpr int kDefaultChannel = 0;
constexpr int kFirstLuckSpinsValue = 20;  // In gameData::weightaddpeilv.

}  // namespace

void placeOrder(const Order& order) {
    levelData* player = levelData::getInstace();
    // The order notes it as it goes out, so an offer still on its way is paid as the offer all the same.
    player->specialSaleBuy = order.isSpecialOffer;
    ResComponent::getInstance()->buyCoin(order.packType, order.pack, kDefaultChannel);
    player->orderId = Tools::longlong_to_str(stageTools::getSystemTime());
    const char* item = order.packType == ResComponent::kGemPack ? "钻石" : "金币";
    talkData::getInstance()->onBuyRequest(player->orderId, item, order.price, "USD", order.amount, "googlepay");
}

void grantTunedLuck(int step) {
    if (step < 0 || step >= kPackCount) return;
    levelData::getInstace()->setWeightLevel(step);
    levelData::getInstace()->setWeightCount(gameData::getInstance()->weightaddpeilv[kFirstLuckSpinsValue + step]);
}

std::string priceText(double dollars) {
    return "$" + Tools::double_to_str(dollars);
}
