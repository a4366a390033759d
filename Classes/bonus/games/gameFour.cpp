/*
 * Twelve cards are shown face up, closed, gathered and dealt, and each card the player then turns
 * gets a value drawn at that moment. initGameFour loads the rules and builds the cards, and
 * shuffleCard chains the moves of a deal through cardAnim, whose last step opens play.
 * buttonPressed turns cards until m_rules reports a pair: a prize ends the game, while blanks
 * raise the level and lead back to shuffleCard. A card's index in m_cards is also its button's
 * tag, and m_openedTags runs parallel to the turned values kept by m_rules.
 */
#include "bonus/games/gameFour.h"

#include <fmt/format.h>

#include <algorithm>

#include "bonus/pieces/cardSprite.h"
#include "bonus/rules/chance.h"
#include "bonus/rules/stake.h"
#include "engine/core/Random.h"
#include "shell/audio.h"
#include "shell/counters.h"
#include "shell/ui.h"

using namespace engine;
using bonus::PairFinder;

namespace {

constexpr const char* kCardFront = "gamefive4.png";
constexpr const char* kCardBack = "gamefive1.png";

constexpr int kCardCount = 12;
constexpr int kCardsInRow = 6;
constexpr Vec2 kPile{640, 360};
constexpr Vec2 kPairOffset{110, 0};
constexpr int kZText = 10;
// The cards take the orders 0 to 11 by their place, so 12 lifts a presented card above the others.
constexpr int kZPair = kCardCount;
constexpr float kTextScale = 0.6f;
constexpr float kAmountWidth = 120;
constexpr float kFlipSeconds = 1;
constexpr float kLookSeconds = 1.5f;
constexpr float kPairSeconds = 2;

// Two rows of six: card 7 is in column 7 % 6 = 1 of the lower row, at x = 250 + 158 = 408 and y =
// 200.
Vec2 placeOf(int card) {
    return {250 + 158 * (card % kCardsInRow), card < kCardsInRow ? 470 : 200};
}

Node* makeFace(int64_t value) {
    if (value == PairFinder::kBlank) return Sprite::fromFrame("gamefive3.png");
    Label* amount = BitmapLabel::create(kGoldFont, amountText(value));
    fitToWidth(*amount, kAmountWidth);
    return amount;
}

// The fan runs from x = 215 for card 0 to 215 + 85 * 11 = 1150 for card 11. The three parts take
// 0.6 seconds together, so the 0.7 seconds that shuffleCard allows for Spread must not become
// shorter than that.
ActionPtr spreadAndGather(int card) {
    return act::sequence({act::moveTo(0.2f, {215 + 85 * card, kPile.y}), act::wait(0.2f), act::moveTo(0.2f, kPile)});
}

ActionPtr thereAndBack(float seconds, Vec2 offset) {
    return act::sequence({act::moveBy(seconds, offset), act::moveBy(seconds, -offset)});
}

}  // namespace

bool gameFour::initGameFour(int64_t stake, int bonusCount) {
    setUpFrame();
    m_winShift = -10;
    const std::optional<PairFinder> rules = PairFinder::load(bonus::raisedStake(stake, bonusCount));
    if (!rules) {
        closeForBadTable(PairFinder::kTable);
        return false;
    }
    m_rules = *rules;

    const ScreenLayout screen = screenLayout();
    const Vec2 top{screen.center.x, screen.margin.y + screen.visible.height};
    Label* title = addLabel(*this, kGoldFont, "Tap the symbols!Find 2 of a kind and win!", top, kTextScale, kZText);
    title->setY(top.y - 0.4f * title->height());
    m_levelLabel = addLabel(*this, kSilverFont, getStr(m_rules.level()), top, kTextScale, kZText);
    m_levelLabel->setY(title->y() - 0.4f * m_levelLabel->height() - 20);

    for (int i = 0; i < kCardCount; ++i) {
        auto* card =
            cardSprite::create(kCardFront, kCardBack, cardSprite::kHalfTurnIn, cardSprite::kHalfTurnAway, kFlipSeconds);
        card->setPosition(placeOf(i));
        // The button is invisible and only takes the touches; the picture is the card's own. Its
        // tag is the card's index in m_cards, which buttonPressed relies on.
        addButton(*card, kCardFront, {}, i, this, &gameFour::buttonPressed)->setOpacity(0);
        m_cards.push_back(addChild(card, i));
    }
    shuffleCard();
    return true;
}

std::string gameFour::getStr(int level) const {
    return fmt::format("Level {}:Win {} to {} Credits!", level, amountText(m_rules.prize(level, 0)),
                       amountText(m_rules.prize(level, PairFinder::kPrizes - 1)));
}

void gameFour::initGame() {
    m_levelLabel->setText(getStr(m_rules.level()));
    for (int i = 0; i < kCardCount; ++i) {
        m_cards[i]->initCardImg(kCardFront, kCardBack);
        // presentCard may have lifted two of the cards to kZPair.
        m_cards[i]->setZOrder(i);
    }
    // The turned values and their tags are cleared together, because showPair reads both with the
    // same index.
    m_rules.newDeal();
    m_openedTags.clear();
}

void gameFour::shuffleCard() {
    // ShowPair has to come before Close: Close calls initGame, which starts a new deal and forgets
    // the pair.
    const ActionPtr clearBlanks = steps(&gameFour::cardAnim, {{Step::ShowPair, 3.5f}, {Step::Close, kLookSeconds}});
    const ActionPtr show = steps(&gameFour::cardAnim, {{Step::Preview, kLookSeconds}, {Step::Close, kLookSeconds}});
    const ActionPtr deal =
        steps(&gameFour::cardAnim, {{Step::Gather, 0.4f}, {Step::Spread, 0.7f}, {Step::Deal, 0.5f}, {Step::OpenPlay}});
    // Only a pair of blanks raises the level, so above level 1 the last deal still lies open and
    // is cleared first.
    const bool afterBlanks = m_rules.level() > 1;
    run(act::sequence({afterBlanks ? clearBlanks : nullptr, show, deal}));
}

void gameFour::cardAnim(Step step) {
    switch (step) {
        case Step::Preview: previewCards(); break;
        case Step::Close:
            for (cardSprite* card : m_cards) card->closeCard();
            initGame();
            break;
        case Step::Gather:
            for (cardSprite* card : m_cards) {
                // The faces of the preview come off after the cards have closed; buttonPressed
                // hangs a newly drawn face on each card it turns.
                card->removeCardChild();
                card->run(act::moveTo(0.3f, kPile));
            }
            break;
        case Step::Shake: shakeCard(); break;
        case Step::Spread:
            for (int i = 0; i < kCardCount; ++i) m_cards[i]->run(spreadAndGather(i));
            break;
        case Step::Deal:
            for (int i = 0; i < kCardCount; ++i) m_cards[i]->run(act::moveTo(0.4f, placeOf(i)));
            break;
        case Step::OpenPlay: m_enabled = true; break;
        case Step::ShowPair: showPair(); break;
    }
}

// Every prize of the level twice, and two blanks. It is only a show: a card's value is drawn as it is turned.
void gameFour::previewCards() {
    std::vector<int64_t> values(kCardCount, PairFinder::kBlank);
    // Halving the index gives each prize to two neighbours: values 0 and 1 get prize 0, values 2
    // and 3 get prize 1. What lies beyond 2 * kPrizes stays blank.
    for (int i = 0; i < 2 * PairFinder::kPrizes; ++i) values[i] = m_rules.prize(m_rules.level(), i / 2);
    bonus::shuffleTwice(values, myRandom);
    for (int i = 0; i < kCardCount; ++i) {
        m_cards[i]->removeCardChild();
        m_cards[i]->addObj(cardSprite::kTagFront, makeFace(values[i]));
        m_cards[i]->openCard();
    }
}

void gameFour::shakeCard() {
    m_cards[2]->run(act::sequence({thereAndBack(0.15f, {200, 0}), act::repeat(thereAndBack(0.1f, {0, -250}), 3)}));
}

void gameFour::showPair() {
    // The first card of the pair goes to x = 640 - 110 = 530, and the change of sign sends the
    // second to 750.
    Vec2 offset = -kPairOffset;
    for (size_t turn = 0; turn < m_openedTags.size(); ++turn) {
        if (m_rules.turned()[turn] != getSameNum()) continue;
        presentCard(*m_cards[m_openedTags[turn]], kPile + offset);
        offset = -offset;
    }
}

void gameFour::presentCard(cardSprite& card, Vec2 spot) {
    const auto glide = [](Vec2 to, float scale) {
        return act::together({act::moveTo(0.3f, to), act::scaleTo(0.3f, scale)});
    };
    const bool won = getSameNum() != PairFinder::kBlank;
    card.setZOrder(kZPair);
    // The card's position is read here, before the move begins, so a blank glides back to where it
    // lay. A winning pair stays in the middle.
    card.run(act::sequence({glide(spot, 1.5f), act::wait(kPairSeconds), won ? nullptr : glide(card.position(), 1)}));

    Sprite* highlight = addSprite(card, "gamefive2.png", {});
    highlight->setOpacity(0);
    const ActionPtr flash = act::sequence({act::fadeIn(0.3f), act::fadeOut(0.3f)});
    // The highlight lasts 0.5 + 3 * 0.6 = 2.3 seconds and then removes itself, within the 3.5 or 4
    // seconds given to ShowPair.
    highlight->run(
        act::sequence({act::wait(0.5f), act::repeat(flash, 3), act::call([highlight] { removeNode(*highlight); })}));
}

int64_t gameFour::getCardNum() const {
    return m_rules.drawCard(randomInt(1, 100));
}

bool gameFour::checkCardBtn(int tag) {
    if (std::ranges::count(m_openedTags, tag) > 0) return false;
    m_openedTags.push_back(tag);
    return true;
}

void gameFour::buttonPressed(Button& sender, TouchPhase phase) {
    // checkCardBtn marks the card as turned, so it is asked only after accepts has let the touch
    // through.
    if (!accepts(phase) || !checkCardBtn(sender.tag())) return;
    const int64_t value = getCardNum();
    cardSprite& card = *m_cards[sender.tag()];
    card.addObj(cardSprite::kTagFront, makeFace(value));
    card.openCard();
    playSoundIfOn("sound/deal_card");
    // This also records the value in the rules, so it must run exactly once for each turned card.
    // Without a pair, play stays open for the next card.
    if (!checkSame(value)) return;

    m_enabled = false;
    if (value == PairFinder::kBlank) {
        // The level goes up before shuffleCard runs, which reads it to decide whether blanks are
        // to be cleared. Play stays closed until the new deal reaches OpenPlay.
        m_rules.raiseLevel();
        once(kPairSeconds, &gameFour::shuffleCard);
    } else {
        m_win = value;
        finishWith(act::sequence({act::wait(kPairSeconds), steps(&gameFour::cardAnim, {{Step::ShowPair, 4}})}));
    }
}
