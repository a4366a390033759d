// The special offer's button and countdown. The offer itself is shared with the map.
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "machine/gameScene.h"
#include "map/specialSaleLayer.h"
#include "online/talkData.h"
#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr float kTopGap = 5;
constexpr Vec2 kTimeOffset{0, -38};
constexpr Color kTimeColor{255, 170, 40};
constexpr float kTimeScale = 0.3f;

}  // namespace

// An empty result means no offer. While m_specialRunning is set only the time is refreshed, so a
// repeated check adds no second button or timer.
void gameScene::checkForSpecialSale() {
    const std::optional<int> left = checkSpecialOffer(m_shownGold);
    if (!left) return;
    m_specialTime = *left;
    if (!m_specialRunning) createSpecialBtn();
}

// The countdown is scheduled even when the button already exists. Only the button and its label
// are made just once.
void gameScene::createSpecialBtn() {
    m_specialRunning = true;
    everyByTheClock(kCountdownTickSeconds, &gameScene::runSpecialTime);
    if (m_specialBut) return;

    logLine("m_specialBut");
    const Rect visible = stage().visibleRect();
    m_specialBut = addControl(*this, "btn_specialSale3.png", kTagOffer);
    // addControl() has put it at the height of the controls; here it goes below them.
    m_specialBut->setZOrder(0);
    m_specialBut->setPosition(visible.x + m_specialBut->width() / 2,
                              visible.top() - m_specialBut->height() / 2 - kTopGap);

    // Belongs to the scene and not to the button, so removeSpecialBtn() has to remove it
    // separately.
    m_specialTimeLabel = addLabel(*this, kWhiteFont, Tools::showTimeForSec(m_specialTime),
                                  m_specialBut->position() + kTimeOffset, kTimeScale);
    m_specialTimeLabel->setTag(kTagOfferTime);
    m_specialTimeLabel->setColor(kTimeColor);
}

// Reads the time left from the saved countdown instead of subtracting ticks, so late ticks cause
// no drift. Running out clears m_specialRunning, and a later check may bring a new offer.
void gameScene::runSpecialTime(float /*seconds*/) {
    m_specialTime = runningSecondsLeft(SavedCountdown::SpecialOffer);
    if (m_specialTime > 0) {
        m_specialTimeLabel->setText(Tools::showTimeForSec(m_specialTime));
        return;
    }
    m_specialRunning = false;
    removeSpecialBtn();
}

void gameScene::openSpecialSale() {
    talkData::getInstance()->onEventParam("点击半价购买页面次数");
    auto* offer =
        addChild(specialSaleLayer::createSpecialSale(runningSecondsLeft(SavedCountdown::SpecialOffer)), kZOffer);
    // A purchase can be announced both here and through the kHalfBuy listener, and both end in
    // callBackhalfbuy().
    offer->buySuccessCallback = [this](Object*) { callBackhalfbuy(""); };
}

// m_specialRunning stays set: one offer a visit is enough.
void gameScene::callBackhalfbuy(const std::string& /*text*/) {
    // A second call finds no button and so does not end the offer again.
    if (m_specialBut) endSpecialOffer();
    removeSpecialBtn();
}

// The timer is cancelled first, as runSpecialTime() writes to the label without checking it.
// Clearing both pointers makes repeated calls harmless and lets createSpecialBtn() build them
// anew.
void gameScene::removeSpecialBtn() {
    cancel(&gameScene::runSpecialTime);
    if (!m_specialBut) return;
    std::exchange(m_specialBut, nullptr)->removeFromParent();
    std::exchange(m_specialTimeLabel, nullptr)->removeFromParent();
}
