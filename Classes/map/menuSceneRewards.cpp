// The three countdowns: the hourly free bonus, the rating prompt and the special offer.
#include <fmt/format.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "map/menuScene.h"
#include "map/specialSaleLayer.h"
#include "online/GameComponent.h"
#include "online/ZYL_Plat.h"
#include "online/talkData.h"
#include "shell/Dialog.h"
#include "shell/Tools.h"
#include "shell/audio.h"
#include "shell/counters.h"
#include "shell/freeBounsEffectLayer.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/moveSprite.h"
#include "shell/ui.h"

using namespace engine;

namespace {

// Written over a saved start time before its countdown is started again.
constexpr char kNotRunning[] = "0";
constexpr int kFlyingCoins = 10;
constexpr float kCoinInterval = 0.06f;

}  // namespace

// ---- The free bonus

void menuScene::startPowerTime(float /*seconds*/) {
    powerSeconds = resumeCountdown(SavedCountdown::FreeBonus);
    // The timer is set before the direct first tick: if the bonus is already due, that tick
    // cancels it. The other way round, the timer would start after the cancel and go on ticking.
    everyByTheClock(kCountdownTickSeconds, &menuScene::runPowerTime);
    runPowerTime();
}

// The first tick comes at once, so the label runs a second ahead of the hour.
void menuScene::runPowerTime(float /*seconds*/) {
    // Read anew from the saved countdown at each tick, so a late or lost tick does no harm. 3600
    // seconds left show as 3599, and both 1 and 0 count as due.
    powerSeconds = std::max(runningSecondsLeft(SavedCountdown::FreeBonus) - 1, 0);
    isPowerFull = powerSeconds == 0;
    bonusGlow->setVisible(isPowerFull);
    bonusTimeLabel->setVisible(!isPowerFull);
    bonusTimeLabel->setText(Tools::showTimeForSec(powerSeconds));
    if (!isPowerFull) return;

    cancel(&menuScene::runPowerTime);
    levelData::getInstace()->freeBonusReady = 1;
    // One effect is enough, and it stays until the bonus is collected.
    if (freeBonusEffect) return;
    freeBonusEffect = addChild(freeBounsEffectLayer::create());
    freeBonusEffect->setPosition(collectButton->position());
}

void menuScene::collectFreeBonus() {
    // buttonPressed leaves out the click for this button, so it sounds here, once it is clear that
    // there is something to collect.
    if (!isPowerFull) return;
    playClick();
    levelData* player = levelData::getInstace();
    const int amount = gameData::getInstance()->getLevelTimeGold(std::min(player->getExpLevel(), kTopExpLevel));
    // Without its level table the game knows no amount. The bonus stays due, and the next hour waits until it is paid.
    if (amount <= 0) {
        tellPlayer(
            "The free bonus cannot be paid just now: some of the game's files are damaged. It stays ready for "
            "you.");
        return;
    }

    createExpMoveNode();
    // Not null here: isPowerFull is set by runPowerTime, which also makes sure of the effect.
    // Clearing the pointer lets the next due bonus add a new one.
    std::exchange(freeBonusEffect, nullptr)->removeFromParent();
    playSoundIfOn("sound/coins-drop");
    // Must come before startPowerTime below, which would otherwise resume the countdown that has
    // just ended.
    player->setLastTime(kNotRunning);
    player->freeBonusReady = 0;
    reportCreditsGained("能量满领取金币", amount);
    grantCredits(amount);
    startPowerTime();
}

// Only for show: the credits do not wait for the coins.
void menuScene::createExpMoveNode() {
    // The panel's position is in the coordinates of the scaled bar, while the coins are children
    // of the map, so it has to be converted.
    const Vec2 target = bottomBar->toWorld(creditsPanel->position() - Vec2{creditsPanel->width() / 4 + 10, 0});
    for (int number = 1; number <= kFlyingCoins; ++number) {
        moveSprite* coin = addChild(moveSprite::create("shopgoldtype1_1.png"), kZBar);
        coin->setScale(ZYL_Helper::rndFloat(0.9f, 1));
        coin->endCallback = [coin](Object*) { coin->removeFromParent(); };
        // The last value grows from 0.06 for the first coin to 0.6 for the tenth, which keeps them
        // from moving as one lump.
        coin->moveNode3(bonusGlow->position(), target, kCoinInterval * static_cast<float>(number));
    }
}

// ---- The rating prompt

void menuScene::startEvaluateTime(float /*seconds*/) {
    // Unlike the free bonus, this makes no tick at once, so the prompt cannot appear while the map
    // is still being built.
    evaluateSeconds = resumeCountdown(SavedCountdown::Rating);
    everyByTheClock(kCountdownTickSeconds, &menuScene::runEvaluateTime);
}

void menuScene::runEvaluateTime(float /*seconds*/) {
    evaluateSeconds = runningSecondsLeft(SavedCountdown::Rating);
    if (evaluateSeconds > 0) return;
    // Stopped before the prompt is shown, so later ticks cannot stack a second one. answerRating
    // starts it again.
    cancel(&menuScene::runEvaluateTime);
    showRoate();
}

void menuScene::showRoate() {
    if (ZYL_Plat_Review::canReview() == 0) return;
    const std::string text =
        fmt::format("Do you like this game? please take \na moment to rate it.You can get \n{} credits.",
                    GameComponent::getInstance()->rateCoin);
    Dialog* dialog = Dialog::create(this, "dialog1.png");
    dialog->addText(kWhiteFont, text, {320, 180}, 0.4f);
    dialog->setCallbackFunc(this, &menuScene::buttonCallBack);
    // Both buttons come back through buttonCallBack, which turns the tag into the yes or no of
    // answerRating.
    dialog->addButton("surebut.png", "surebut.png", true, {320, 70}, kTagRate);
    dialog->addButton("btn_close.png", "btn_close.png", true, {626, 245}, kTagRateLater);
    addChild(dialog, kZRating);
}

void menuScene::answerRating(bool rated) {
    if (rated) {
        const int reward = GameComponent::getInstance()->rateCoin;
        talkData::getInstance()->onEventParam("点击评论次数");
        reportCreditsGained("评论领取金币", reward);
        grantCredits(reward);
        ZYL_Plat_Review::commit_review();  // Last, since it saves at once: a kill must not come between the two.
    } else {
        ZYL_Plat_Review::commit_cancelReview(ZYL_Plat_Review::kAskAgain);
    }
    // Either answer clears the saved time and begins a new wait.
    levelData::getInstace()->setEvaluateTime(kNotRunning);
    startEvaluateTime();
}

// ---- The special offer

void menuScene::checkForSpecialSale() {
    // No value means that there is no offer to show now; otherwise it is the number of seconds
    // left.
    const std::optional<int> left = checkSpecialOffer(showGold);
    if (!left) return;
    saleSeconds = *left;
    if (!isSaleShown) createSpecialBtn();
}

void menuScene::createSpecialBtn() {
    isSaleShown = true;
    everyByTheClock(kCountdownTickSeconds, &menuScene::runSpecialTime);
    // A button that is still there is kept, along with its label.
    if (saleButton) return;

    const ScreenLayout screen = screenLayout();
    saleButton = addMapButton(*this, "btn_specialSale.png", {}, kTagOffer);
    saleButton->setPosition(screen.margin.x + saleButton->width() / 2,
                            screen.visible.height - saleButton->height() - 100);
    saleTimeLabel = addLabel(*saleButton, kWhiteFont, Tools::showTimeForSec(saleSeconds),
                             {140, saleButton->height() / 2 + 3}, 0.4f);
    saleTimeLabel->setTag(kTagOfferTime);
}

void menuScene::runSpecialTime(float /*seconds*/) {
    saleSeconds = runningSecondsLeft(SavedCountdown::SpecialOffer);
    if (saleSeconds > 0) {
        saleTimeLabel->setText(Tools::showTimeForSec(saleSeconds));
    } else {
        // Running out clears the flag, so a later check may show a new offer.
        isSaleShown = false;
        removeSpecialBtn();
    }
}

void menuScene::openSpecialSale() {
    talkData::getInstance()->onEventParam("点击半价购买页面次数");
    // The page gets the time left at this moment, not the value from the last tick.
    auto* offer =
        addChild(specialSaleLayer::createSpecialSale(runningSecondsLeft(SavedCountdown::SpecialOffer)), kZPopup);
    // A purchase on the page ends the offer in the same way as the half-price notification does.
    offer->buySuccessCallback = [this](Object*) { callBackhalfbuy(""); };
}

// isSaleShown stays set: one offer a visit is enough.
void menuScene::callBackhalfbuy(const std::string& /*text*/) {
    // Both reports of one purchase may arrive. The second finds no button, so the offer is ended
    // once.
    if (saleButton) endSpecialOffer();
    removeSpecialBtn();
}

void menuScene::removeSpecialBtn() {
    // Stopped first, because the tick writes to saleTimeLabel, which is about to go.
    cancel(&menuScene::runSpecialTime);
    if (saleButton) std::exchange(saleButton, nullptr)->removeFromParent();
    // The label is a child of the button and leaves with it, so the pointer must not be kept.
    saleTimeLabel = nullptr;
}
