/*
 * Plays a guessing game of higher or lower on a ladder of prizes. Setup ends in a callback,
 * because cards and buttons need the card sheet. Each guess sends the old card away, brings in a
 * new one face down and turns it. The ladder decides the guess while the new card is being set up,
 * but m_won is acted on only after the turn, and m_enabled stays false in between.
 */
#include "bonus/games/gameFive.h"

#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/pieces/cardSheet.h"
#include "bonus/pieces/cardSprite.h"
#include "shell/Tools.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr float kCardX = 392;
constexpr float kOffScreenX = -108;
constexpr float kCardRise = 106;  // Above the middle of the window.
constexpr Vec2 kTurnIn{250, 110};
constexpr Vec2 kTurnAway{0, 70};

constexpr Vec2 kLowerPosition{270, 170};
constexpr Vec2 kHigherPosition{495, 170};
constexpr Vec2 kLossPosition{380, 265};

constexpr Vec2 kLowestStep{966, 86};
constexpr float kStepOverlap = 3;
constexpr float kAmountX = 910;
constexpr const char* kUnlitStep = "kuangbai.png";
constexpr const char* kLitStep = "kuanglv.png";

constexpr float kLeaveSeconds = 0.2f;
constexpr float kArriveSeconds = 0.3f;
constexpr float kFlipSeconds = 0.8f;
constexpr float kSettleSeconds = 1;
constexpr float kLossSeconds = 1;
constexpr int kLossBlinks = 5;

}  // namespace

bool gameFive::initGameFive(int64_t stake, int bonusCount) {
    m_ladder = bonus::CardLadder(stake, bonusCount);
    setUpFrame();
    // The true returned below says nothing about the card sheet; a bad one closes the game from
    // imageLoadedCallback.
    loadCardTexture(*this, [this](Texture* texture) { imageLoadedCallback(texture); });
    return true;
}

void gameFive::imageLoadedCallback(Texture* texture) {
    if (!addCardFrames(texture)) {
        closeForBadTable("the card sheet");
        return;
    }
    // Dealt before addCard, which reads the ladder's current card for the face.
    m_ladder.dealFirstCard(ZYL_Helper::rndInt);
    // The first card gets its own face as its back, so it lies face up without being turned.
    m_card = addCard(cardFrame(m_ladder.card()), kCardX);
    addButton(*this, "lowerbut.png", kLowerPosition, kTagLower, this, &gameFive::buttonPressed);
    addButton(*this, "highbut.png", kHigherPosition, kTagHigher, this, &gameFive::buttonPressed);
    buildLadder();
    m_enabled = true;
}

void gameFive::buildLadder() {
    for (int step = 0; step < bonus::CardLadder::kSteps; ++step) {
        Sprite* frame = addSprite(*this, kUnlitStep, kLowestStep);
        // Frames overlap by 3 units: with a height of 50 they stand 47 apart, and step 2 is at 86
        // + 94 = 180.
        frame->setY(kLowestStep.y + static_cast<float>(step) * (frame->height() - kStepOverlap));
        m_steps.push_back(frame);
        const std::string total = Tools::longlong_to_str(m_ladder.totalUpTo(step));
        addLabel(*this, kGoldFont, total, {kAmountX, frame->y()}, Tools::setFontScale(total, 0.5f, 0.05f, 8));
    }
}

cardSprite* gameFive::addCard(const std::string& back, float x) {
    auto* card = cardSprite::create(cardFrame(m_ladder.card()), back, kTurnIn, kTurnAway, kFlipSeconds);
    card->setPosition(x, screenLayout().center.y + kCardRise);
    return addChild(card);
}

void gameFive::buttonPressed(Button& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) startOpenCard(sender.tag() == kTagHigher);
}

void gameFive::startOpenCard(bool higher) {
    if (!m_enabled) return;
    m_enabled = false;
    scaleCard();
    createNewCard(higher);
}

void gameFive::scaleCard() {
    // The card is captured by value because createNewCard replaces m_card long before this action
    // ends; reading the member here would remove the new card.
    m_card->run(act::sequence({act::scaleTo(kLeaveSeconds, 0.1f), act::call([card = m_card] { removeFirst(*card); })}));
}

void gameFive::removeFirst(cardSprite& card) {
    removeNode(card);
}

void gameFive::createNewCard(bool higher) {
    // At this point the ladder still holds the old card, so the new sprite starts with the old
    // face. The call to startRandom makes the guess and changes the face before the card is
    // turned.
    m_card = addCard(kCardBackFrame, kOffScreenX);
    startRandom(higher);
    m_card->run(act::sequence(
        {act::moveTo(kArriveSeconds, {kCardX, m_card->y()}), act::call([this] { addcardinvec(*m_card); })}));
}

void gameFive::startRandom(bool higher) {
    m_won = m_ladder.guess(higher, ZYL_Helper::rndInt);
    newCardImage(m_ladder.card().rank);
}

void gameFive::newCardImage(int rank) {
    m_card->setNewCard(cardFrame({m_ladder.card().suit, rank}));
}

void gameFive::addcardinvec(cardSprite& card) {
    card.openCard();
    // The wait is longer than the 0.8-second flip, so the result shows only after the card has
    // turned.
    once(kSettleSeconds, &gameFive::touchAgain);
}

void gameFive::touchAgain() {
    if (m_won) {
        climb();
    } else {
        showLoss();
    }
}

void gameFive::climb() {
    const int reached = m_ladder.step();
    for (int step = 0; step < std::ssize(m_steps); ++step) {
        m_steps[step]->setFrame(step == reached ? kLitStep : kUnlitStep);
    }
    // The step's prize replaces m_win instead of adding to it, and is paid as soon as the step is
    // reached. Touches open again only below the top.
    m_win = m_ladder.prize(reached);
    payNow(m_win);
    if (m_ladder.isAtTop()) {
        showWinGold();
    } else {
        m_enabled = true;
    }
}

void gameFive::showLoss() {
    addSprite(*this, "gameonelost.png", kLossPosition)->run(act::blink(kLossSeconds, kLossBlinks));
    // Closing waits as long as the loss picture blinks.
    finishWith(act::wait(kLossSeconds));
}
