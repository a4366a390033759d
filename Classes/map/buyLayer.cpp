#include "map/buyLayer.h"

#include <fmt/format.h>

#include "map/checkout.h"
#include "online/priceLadder.h"
#include "online/talkData.h"
#include "shell/Dialog.h"
#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "shell/levelData.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{987, 622};
constexpr float kRowPitch = 62;
constexpr float kBadgeOverhang = 10;
constexpr int kZDialog = 10;
constexpr float kLeaveDelay = 0.1f;

Label* addColumn(Node& panel, const char* font, Vec2 corner, float scale, Vec2 anchor = {1, 0}) {
    Label* label = addLabel(panel, font, "", corner, scale);
    label->setAnchor(anchor);
    return label;
}

}  // namespace

buyLayer* buyLayer::createShop(buyShopType type) {
    buyLayer* shop = create();
    shop->initShop(type);
    return shop;
}

bool buyLayer::initShop(buyShopType type) {
    m_type = type;
    Sprite& panel = openPanel(kPanelSize);
    const float middle = panel.width() / 2;
    addSprite(panel, "buybackline.png", {middle, panel.height() - 129});
    m_creditsTab = addTaggedButton(panel, "buycredits_d.png", {257, 550}, kTagCreditsTab);
    m_gemsTab = addTaggedButton(panel, "buygame.png", {730, 550}, kTagGemsTab);
    addCloseButton(panel, kTagClose);
    m_buyButton = addTaggedButton(panel, {"buybut.png", "buybut_d.png"}, {middle, 70}, kTagBuy);
    m_buyButton->setVisible(false);

    for (int index = 0; index < kRowCount; ++index) m_rows[index] = buildRow(panel, index);
    addSprite(panel, "bestbuy.png", {panel.width() + kBadgeOverhang, 462});
    addSprite(panel, "mostbuy.png", {panel.width() + kBadgeOverhang, 338});

    setShopType(type);
    choiceInfo(m_selectedTag);
    return true;
}

buyLayer::Row buyLayer::buildRow(Node& panel, int index) {
    const float y = kRowPitch * static_cast<float>(index);
    const float middle = panel.width() / 2;
    addSprite(panel, "shop_circle.png", {63, y + 149});
    addSprite(panel, "shop_add.png", {295, y + 148});
    addSprite(panel, "shop_free.png", {460, y + 146});
    addSprite(panel, "shop_arrow.png", {764, y + 150});
    addSprite(panel, "show_line.png", {middle, y + 120});

    Row row;
    row.baseAmount = addColumn(panel, kGoldFont, {270, y + 133}, 0.5f);
    row.caption = addColumn(panel, kWhiteFont, {400, y + 128}, 0.52f);
    row.amount = addColumn(panel, kGoldFont, {696, y + 133}, 0.48f);
    // A row costs the same on both tabs.
    addColumn(panel, kGoldFont, {820, y + 128}, 0.58f, {0, 0})->setText(priceText(pack(index).price));
    row.icon = panel.addChild(make<Sprite>());
    row.icon->setPosition(725, y + 150);
    row.button = addTaggedButton(panel, "shoptou.png", {middle + 13.9f, y + 152}, kTagFirstRow + index);
    return row;
}

const shopMes& buyLayer::pack(int index) const {
    const gameData* tables = gameData::getInstance();
    return m_type == gems ? tables->getShopGems(index) : tables->getShopCredits(index);
}

void buyLayer::setShopType(buyShopType type) {
    m_type = type;
    m_creditsTab->setFrames(type == credits ? "buycredits_d.png" : "buycredits.png");
    m_gemsTab->setFrames(type == gems ? "buygame_d.png" : "buygame.png");
    for (int index = 0; const Row& row : m_rows) {
        const shopMes& shown = pack(index++);
        row.baseAmount->setText(amountText(shown.baseAmount));
        row.amount->setText(amountText(shown.amount));
        row.caption->setText(shown.caption);
        row.icon->setFrame(fmt::format("shopgoldtype{}_{}.png", static_cast<int>(type), shown.picture));
    }
}

void buyLayer::choiceInfo(int tag) {
    m_selectedTag = tag;
    for (const Row& row : m_rows) {
        const bool selected = row.button->tag() == tag;
        const char* frame = selected ? "shopchoice.png" : "shoptou.png";
        row.button->setFrames(frame, frame);
        if (selected) m_buyButton->setVisible(true);
    }
}

void buyLayer::buttonPressed(Button& sender, TouchPhase phase) {
    if (!clickThenRelease(phase)) return;
    switch (sender.tag()) {
        case kTagCreditsTab: setShopType(credits); break;
        case kTagGemsTab: setShopType(gems); break;
        case kTagClose: closeWith(closeCallback); break;
        case kTagBuy: startBuyItem(); break;
        default: choiceInfo(sender.tag()); break;
    }
}

void buyLayer::startBuyItem() {
    const shopMes& chosen = pack(selectedIndex());
    placeOrder({.packType = m_type, .pack = selectedIndex() + 1, .price = chosen.price, .amount = chosen.amount});
}

void buyLayer::onBuySuccessed() {
    const shopMes& chosen = pack(selectedIndex());
    if (m_type == gems) {
        addGems(chosen.amount, selectedIndex());
    } else {
        addGold(chosen.amount, selectedIndex());
    }
    if (const auto step = stepOfPrice(Tools::double_to_str(chosen.price))) grantTunedLuck(*step);
    talkData::getInstance()->onBuySuccessed(levelData::getInstace()->orderId);
}

void buyLayer::addGold(int amount, int index) {
    grantCredits(amount);
    showDialog(fmt::format("You've got {} CREDITS.", amount).c_str());
    reportCreditPack(amount, priceOfStep(index));
}

void buyLayer::addGems(int amount, int index) {
    grantGems(amount);
    showDialog(fmt::format("You've got {} GEMS.", amount).c_str());
    reportGemPack(amount, priceOfStep(index));
}

void buyLayer::showDialog(const char* text) {
    Dialog::showNotice(*this, text, kTagDialogOk, kZDialog)->setCallbackFunc(this, &buyLayer::buttonCallBack);
}

void buyLayer::buttonCallBack(Node* sender) {
    if (sender->tag() == kTagDialogOk) once(kLeaveDelay, &buyLayer::removeSelf);
}

void buyLayer::removeSelf(float /*seconds*/) {
    closeWith(buySuccessCallback);
}
