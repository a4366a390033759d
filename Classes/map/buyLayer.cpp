#include "map/buyLayer.h"

#include <fmt/format.h>

#include <algorithm>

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
constexpr int kBestValueRow = 5;
constexpr int kMostPopularRow = 3;
// Across the middle of the panel, where the rows would be.
constexpr float kClosedLineY = 340;
constexpr float kClosedLineScale = 0.6f;
constexpr float kClosedLineWidth = 690;
constexpr const char* kClosedText = "Nothing to buy just now. Please try again later.";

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
    m_rowsBackdrop = addSprite(panel, "buybackline.png", {middle, panel.height() - 129});
    m_creditsTab = addTaggedButton(panel, "buycredits_d.png", {257, 550}, kTagCreditsTab);
    m_gemsTab = addTaggedButton(panel, "buygame.png", {730, 550}, kTagGemsTab);
    addCloseButton(panel, kTagClose);
    m_buyButton = addTaggedButton(panel, {"buybut.png", "buybut_d.png"}, {middle, 70}, kTagBuy);
    m_buyButton->setVisible(false);

    for (int index = 0; index < kRowCount; ++index) m_rows[index] = buildRow(panel, index);
    // The badges praise a pack, so they go with its row.
    m_rows[kBestValueRow].parts.push_back(addSprite(panel, "bestbuy.png", {panel.width() + kBadgeOverhang, 462}));
    m_rows[kMostPopularRow].parts.push_back(addSprite(panel, "mostbuy.png", {panel.width() + kBadgeOverhang, 338}));
    m_closedLine = addLabel(panel, kWhiteFont, kClosedText, {middle, kClosedLineY});
    fitToWidth(*m_closedLine, kClosedLineWidth, kClosedLineScale);

    setShopType(type);
    return true;
}

buyLayer::Row buyLayer::buildRow(Node& panel, int index) {
    const float y = kRowPitch * static_cast<float>(index);
    const float middle = panel.width() / 2;
    Row row;
    row.parts = {addSprite(panel, "shop_circle.png", {63, y + 149}), addSprite(panel, "shop_add.png", {295, y + 148}),
                 addSprite(panel, "shop_free.png", {460, y + 146}), addSprite(panel, "shop_arrow.png", {764, y + 150}),
                 addSprite(panel, "show_line.png", {middle, y + 120})};
    row.baseAmount = addColumn(panel, kGoldFont, {270, y + 133}, 0.5f);
    row.caption = addColumn(panel, kWhiteFont, {400, y + 128}, 0.52f);
    row.amount = addColumn(panel, kGoldFont, {696, y + 133}, 0.48f);
    // A row costs the same on both tabs.
    Label* price = addColumn(panel, kGoldFont, {820, y + 128}, 0.58f, {0, 0});
    price->setText(priceText(pack(index).price));
    row.icon = panel.addChild(make<Sprite>());
    row.icon->setPosition(725, y + 150);
    row.button = addTaggedButton(panel, "shoptou.png", {middle + 13.9f, y + 152}, kTagFirstRow + index);
    row.parts.insert(row.parts.end(), {row.baseAmount, row.caption, row.amount, price, row.icon, row.button});
    return row;
}

const shopMes& buyLayer::pack(int index) const {
    const gameData* tables = gameData::getInstance();
    return m_type == gems ? tables->getShopGems(index) : tables->getShopCredits(index);
}

int buyLayer::packCount() const {
    const gameData* tables = gameData::getInstance();
    return m_type == gems ? tables->getShopGemCount() : tables->getShopCreditCount();
}

void buyLayer::setShopType(buyShopType type) {
    m_type = type;
    m_creditsTab->setFrames(type == credits ? "buycredits_d.png" : "buycredits.png");
    m_gemsTab->setFrames(type == gems ? "buygame_d.png" : "buygame.png");
    for (int index = 0; index < kRowCount; ++index) {
        const Row& row = m_rows[index];
        const bool shown = hasPack(index);
        for (Node* part : row.parts) part->setVisible(shown);
        if (!shown) continue;
        const shopMes& packShown = pack(index);
        row.baseAmount->setText(amountText(packShown.baseAmount));
        row.amount->setText(amountText(packShown.amount));
        row.caption->setText(packShown.caption);
        row.icon->setFrame(fmt::format("shopgoldtype{}_{}.png", static_cast<int>(type), packShown.picture));
    }
    // Without packs, the stripes and price boxes of the rows would stand empty.
    m_rowsBackdrop->setVisible(packCount() > 0);
    m_closedLine->setVisible(packCount() == 0);
    // The row stays chosen, unless this kind has no pack for it.
    const int topRow = std::min(packCount(), kRowCount) - 1;
    choiceInfo(kTagFirstRow + (selectedIndex() >= 0 && selectedIndex() <= topRow ? selectedIndex() : topRow));
}

void buyLayer::choiceInfo(int tag) {
    m_selectedTag = tag;
    bool chosen = false;
    for (const Row& row : m_rows) {
        const bool selected = row.button->tag() == tag && row.button->isVisible();
        const char* frame = selected ? "shopchoice.png" : "shoptou.png";
        row.button->setFrames(frame, frame);
        chosen = chosen || selected;
    }
    m_buyButton->setVisible(chosen);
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
    if (!hasPack(selectedIndex())) return;
    const shopMes& chosen = pack(selectedIndex());
    placeOrder({.packType = m_type, .pack = selectedIndex() + 1, .price = chosen.price, .amount = chosen.amount});
}

void buyLayer::onBuySuccessed() {
    if (!hasPack(selectedIndex())) return;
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
