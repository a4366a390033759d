/*
 * Offers a credit pack at a reduced price while a countdown runs, and places the order when the
 * player buys. The offer is picked once, from the player's record of payments, and the labels, the
 * order and the crediting all use that copy. The pop-up leaves when the time is up, when any of
 * its buttons is pressed, or when a half-buy notification arrives. It listens for that
 * notification from its set-up until it leaves the scene.
 */
#include "map/specialSaleLayer.h"

#include "ZYLILE/core/ZYL_App.h"
#include "map/checkout.h"
#include "online/ResComponent.h"
#include "online/notifications.h"
#include "online/priceLadder.h"
#include "online/talkData.h"
#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "shell/levelData.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{700, 390};
constexpr float kCreditsY = 200;
constexpr float kFullPriceY = 150;
constexpr float kCoinGap = 6;

}  // namespace

specialSaleLayer* specialSaleLayer::createSpecialSale(int seconds) {
    specialSaleLayer* offer = create();
    // create alone gives an empty layer; the panel, the timer and the listener come from this
    // call.
    offer->initSpecialSale(seconds);
    return offer;
}

bool specialSaleLayer::initSpecialSale(int seconds) {
    m_secondsLeft = seconds;
    // The highest payment value decides which offer is shown. addGold raises that value later, so
    // the choice must not be repeated while this pop-up is open.
    m_offer = gameData::getInstance()->getSpecialSale(levelData::getInstace()->getPayMaxValue());

    Sprite& panel = openPanel(kPanelSize);
    addCloseButton(panel, kTagClose);
    Sprite* title = addSprite(panel, "title_bg.png", {});
    // The title is created at the origin and then moved, because its place depends on its own
    // height. The time box, coin and buy button are handled alike.
    title->setPosition(panel.width() / 2, panel.height() - title->height() / 2 - 25);

    Sprite* timeBox = addSprite(panel, "bg_time.png", {});
    timeBox->setPosition(timeBox->width() / 2 + 30, 270);
    m_timeLabel =
        addLabel(*timeBox, kWhiteFont, Tools::showTimeForSec(seconds), {240, timeBox->height() / 2 - 2}, 0.4f);
    everyByTheClock(kCountdownTickSeconds, &specialSaleLayer::runSpecialTime);

    buildPrices(panel);
    ZYL_App::getInstance()->addNotifyListener(notify::kHalfBuy, this, &specialSaleLayer::callBackhalfbuy);
    return true;
}

void specialSaleLayer::onExit() {
    // Pairs with addNotifyListener in initSpecialSale. Without it the notifier would keep a
    // listener that has left the scene.
    ZYL_App::getInstance()->removeNotifyListener(this);
}

// Opened again while the store was still answering: these prices no longer hold.
void specialSaleLayer::callBackhalfbuy(const std::string& /*text*/) {
    removeFromParent();
}

void specialSaleLayer::buildPrices(Node& panel) {
    const float middle = panel.width() / 2;
    const Label* credits = addLabel(panel, kGoldFont, amountText(m_offer.credits), {middle, kCreditsY}, 0.8f);
    Sprite* coin = addSprite(panel, "shopgoldtype1_1.png", {});
    // The coin is placed from the left edge of the finished text, so it keeps its gap of 6 however
    // many digits the credits have.
    coin->setPosition(credits->boundingBox().x - coin->width() / 2 - kCoinGap, kCreditsY);

    addLabel(panel, kWhiteFont, priceText(m_offer.fullPrice), {middle, kFullPriceY}, 0.58f);
    // A slightly tilted red line across the full price strikes it out.
    addSprite(panel, "line_red.png", {middle, kFullPriceY})->setRotation(-9);

    Button* buy = addTaggedButton(panel, {"btn_ui_shop_normal.png", "btn_ui_shop_selected.png"}, {}, kTagBuy);
    buy->setPosition(middle, buy->height() / 2 + 25);
    const float captionY = buy->height() / 2 + 10;
    Sprite* caption = addSprite(*buy, "title_btn.png", {});
    caption->setPosition(buy->width() - caption->width() / 2 - 30, captionY);
    // The anchor at the right edge makes the price end at this point and grow to the left, away
    // from the caption.
    addLabel(*buy, kGoldFont, priceText(m_offer.salePrice), {buy->width() / 2 - 20, captionY}, 0.5f)
        ->setAnchor({1, 0.5f});
}

// From the offer's saved start, as its opener's button: a clock set back moves both alike.
void specialSaleLayer::runSpecialTime(float /*seconds*/) {
    // The time is read afresh instead of counted down, so late or missed ticks add no error.
    m_secondsLeft = runningSecondsLeft(SavedCountdown::SpecialOffer);
    m_timeLabel->setText(Tools::showTimeForSec(m_secondsLeft));
    if (m_secondsLeft == 0) removeFromParent();
}

void specialSaleLayer::buttonPressed(Button& sender, TouchPhase phase) {
    if (!clickThenRelease(phase)) return;
    if (sender.tag() == kTagBuy) {
        // The order carries the full price, and isSpecialOffer marks it as the reduced sale.
        placeOrder({.packType = ResComponent::kCreditPack,
                    .pack = m_offer.id,
                    .price = m_offer.fullPrice,
                    .amount = m_offer.credits,
                    .isSpecialOffer = true});
    }
    // Buying closes the pop-up as well, without waiting for the store's answer.
    removeFromParent();
}

void specialSaleLayer::onBuySuccessed() {
    const Ptr<Node> self = this;  // addGold removes it.
    if (buySuccessCallback) buySuccessCallback(this);
    addGold(m_offer.credits, m_offer.id);
    // Reads m_offer after addGold has taken the pop-up off the scene, which works because self
    // still holds it. Ids start at 1 and steps at 0, so id 3 is step 2.
    grantTunedLuck(m_offer.id - 1);
    talkData::getInstance()->onBuySuccessed(levelData::getInstace()->orderId);
}

void specialSaleLayer::addGold(int amount, int id) {
    grantCredits(amount);
    const std::string price = priceOfStep(id - 1);
    reportGain("半价购买金币" + price, amount);
    reportCreditsGained("购买金币" + price, amount);
    levelData* player = levelData::getInstace();
    // The full price is added, not the sale price. initSpecialSale picks the next offer by this
    // total.
    player->setPayMaxValue(player->getPayMaxValue() + m_offer.fullPrice);
    removeFromParent();
}
