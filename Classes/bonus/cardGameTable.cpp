/*
 * Lays out the gamble's table and moves its cards. Opening shows a loading picture until the card
 * texture arrives; then the pot, cards and buttons are built, several of them placed against one
 * built before, and guessing opens after the fade. In play, the shown card slides into the history
 * while a new one comes from the deck, and the end of that slide opens the next guess.
 */
#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/cardGame.h"
#include "bonus/pieces/cardSheet.h"
#include "bonus/pieces/cardSprite.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "shell/Tools.h"
#include "shell/audio.h"
#include "shell/sceneAssets.h"
#include "shell/stageTools.h"
#include "shell/ui.h"

using namespace engine;
using bonus::CardBet;

namespace {

constexpr Vec2 kPlayOffset{0, 50};  // From the middle of the window.
constexpr float kDeckX = 260;
constexpr float kSmallCardScale = 0.65f;
constexpr int kOpeningHistory = 8;
constexpr float kHistoryX = 1000;
constexpr float kHistoryPitch = 60;

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFlipSeconds = 0.6f;
constexpr float kMoveSeconds = 0.5f;

// With its children, which do not inherit opacity.
template <class T>
T* fadeIn(T* node) {
    // Each part is made invisible first, so that nothing flashes up before its fade begins.
    node->forEachInDrawOrder([](Node& part) {
        part.setOpacity(0);
        part.run(act::fadeIn(kFadeInSeconds));
    });
    return node;
}

// Puts the node with this point of its content (as fractions) on the position.
template <class T>
T* align(T* node, Vec2 point, Vec2 position) {
    // The position is that of the node's middle, so the offset leads from the chosen point to it.
    // For a node 40 high and its top point, the middle goes 20 below the position.
    node->setPosition(position + Vec2{(0.5f - point.x) * node->width(), (0.5f - point.y) * node->height()});
    return node;
}

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

}  // namespace

cardGame* cardGame::createMe(int64_t stake) {
    cardGame* gamble = create();
    gamble->initCard(stake);
    return gamble;
}

cardGame* cardGame::create() {
    return engine::create<cardGame>();
}

bool cardGame::initCard(int64_t stake) {
    // Equal at the start, so that leaving without a win gains nothing.
    m_pot = m_stake = stake;
    swallowTouches();
    stageTools::stopBackMusic(true);
    playMusicIfOn("music/double-win-bg");
    // Must exist before loading starts, because the callback takes it away.
    m_loadingPicture = addBackdrop(*this, miniGameImage("res/loading.jpg"), 1);
    m_loadingPicture->setZOrder(kZLoading);
    loadCardTexture(*this, [this](Texture* texture) { imageLoadedCallback(texture); });
    return true;
}

void cardGame::imageLoadedCallback(Texture* texture) {
    // Leaves null in the member, so that no pointer to the removed picture remains.
    std::exchange(m_loadingPicture, nullptr)->removeFromParent();
    if (!addCardFrames(texture)) {
        logLine("the gamble closes: the card sheet is missing or unusable");
        tellPlayer("The card gamble could not be opened: some of its game files are damaged. Your win is kept.");
        // The phase is still Busy and no credits have been touched, so closing is all that is left
        // to do.
        closeAfter(0);
        return;
    }
    const ScreenLayout screen = screenLayout();
    fadeIn(addBackdrop(*this, miniGameImage("res/cardback.jpg")));
    buildPot();
    buildCards();
    // The inner call runs first and gives the height at which the suits' caption is placed.
    buildSuitButtons(buildColourButtons());
    Button* take = addButton(*this, "takewin.png", {}, kTagCollect,
                             [this](Button& sender, TouchPhase /*phase*/) { buttonOkCancel(&sender); });
    fadeIn(align(take, kBottom, {screen.center.x, screen.margin.y - 10}));
    // Not at once: the second half of a double tap on the machine's button would land on a suit.
    after(kFadeInSeconds, [this] { m_phase = Phase::Choosing; });
}

void cardGame::buildPot() {
    const ScreenLayout screen = screenLayout();
    Sprite* plate = addSprite(*this, "wintile.png", {});
    align(plate, kTop, {screen.center.x, screen.window.height - screen.margin.y});
    const Vec2 amountPlace{plate->width() / 2, plate->height() - 30};
    m_potLabel = addLabel(*plate, kGoldFont, Tools::longlong_to_str(m_pot), amountPlace, 0.5f);
}

void cardGame::buildCards() {
    const Vec2 center = screenLayout().center;
    const Sprite* band = fadeIn(addSprite(*this, "backline.png", center + kPlayOffset));
    // The top of this picture touches the lower edge of the band.
    align(addSprite(*this, "gamble.png", {}), kTop, {center.x, band->boundingBox().y});
    m_deck = fadeIn(align(addSprite(*this, "cardbacksmall.png", {}), kBottom, {kDeckX, center.y - 30}));
    m_card = fadeIn(addCard(kCardBackFrame, center + kPlayOffset, kZCardInPlay));

    // These cards are random decoration, not past guesses. They stand from x 1000 to 1420 in steps
    // of 60, with z falling from 8 to 1, so the newer covers the older; played cards keep their z
    // of 10 and lie above them.
    for (int age = 0; age < kOpeningHistory; ++age) {
        const int suit = ZYL_Helper::rndInt(bonus::kHearts, bonus::kSpades);
        const int rank = ZYL_Helper::rndInt(bonus::kAce, bonus::kKing);
        const Vec2 place{kHistoryX + kHistoryPitch * static_cast<float>(age), m_deck->y()};
        m_history.push_back(fadeIn(addCard(cardFrame({suit, rank}), place, kOpeningHistory - age)));
        m_history.back()->setScale(kSmallCardScale);
    }
}

float cardGame::buildColourButtons() {
    Button* black = addGuessButton(*this, "card_black.png", CardBet::Black);
    align(black, kBottomLeft, screenLayout().margin + Vec2{10, 0});
    Button* red = addGuessButton(*this, "card_red.png", CardBet::Red);
    // Less than a full height up: a red button 100 high has its middle 85 above that of the black
    // one.
    red->setPosition(black->position() + Vec2{0, red->height() * 0.85f});
    return fadeIn(align(addSprite(*this, "win2.png", {}), kBottom, {red->x(), red->boundingBox().top()}))->y();
}

void cardGame::buildSuitButtons(float captionY) {
    const ScreenLayout screen = screenLayout();
    Sprite& board = *addSprite(*this, "colorback.png", {});
    align(&board, kBottomRight, {screen.window.width - screen.margin.x - 20, screen.margin.y + 20});
    fadeIn(addSprite(*this, "win4.png", {board.x(), captionY}));

    const auto addAtEdge = [&](const char* frame, CardBet bet, Vec2 edge) {
        // One point serves twice, as the point of the button and as the place on the board. On a
        // board of 300 by 200, kTop puts the middle of the button's top edge at (150, 200).
        align(addGuessButton(board, frame, bet), edge, {edge.x * board.width(), edge.y * board.height()});
    };
    addAtEdge("card1but.png", CardBet::Hearts, kLeft);
    addAtEdge("card2but.png", CardBet::Diamonds, kRight);
    addAtEdge("card3but.png", CardBet::Spades, kBottom);
    addAtEdge("card4but.png", CardBet::Clubs, kTop);
}

Button* cardGame::addGuessButton(Node& parent, const char* frame, CardBet bet) {
    // The bet travels as the button's tag, which buttonPressed turns back into a CardBet.
    return fadeIn(addButton(parent, frame, {}, static_cast<int>(bet), this, &cardGame::buttonPressed));
}

// The frame is on both sides; a card in play gets its face when the guess is made.
cardSprite* cardGame::addCard(const std::string& frame, Vec2 position, int z) {
    auto* card = cardSprite::create(frame, frame, cardSprite::kHalfTurnIn, cardSprite::kHalfTurnAway, kFlipSeconds);
    card->setPosition(position);
    return addChild(card, z);
}

void cardGame::createCard() {
    // The last card must have gone to the history before this, because its pointer is overwritten
    // here.
    m_card = addCard(kCardBackFrame, m_deck->position(), kZCardInPlay);
    m_card->setScale(kSmallCardScale);
    m_card->run(act::moveTo(kMoveSeconds, screenLayout().center + kPlayOffset));
    // Runs beside the move and lasts as long, so the card reaches full size as it arrives.
    m_card->run(act::scaleTo(kMoveSeconds, 1));
}

void cardGame::moveCardToHistory() {
    // The played card is not in the list yet, so the row moves one step without it and frees the
    // place at kHistoryX.
    for (cardSprite* card : m_history) card->run(act::moveBy(kMoveSeconds, {kHistoryPitch, 0}));
    // Taken out of the member, which createCard fills again before the slide ends; the callback
    // therefore holds this card itself.
    cardSprite* played = std::exchange(m_card, nullptr);
    played->run(act::scaleTo(kMoveSeconds, kSmallCardScale));
    played->run(act::sequence(
        {act::moveTo(kMoveSeconds, {kHistoryX, m_deck->y()}), act::call([this, played] { pushInshow(played); })}));
}

void cardGame::pushInshow(cardSprite* card) {
    m_history.push_back(card);
    // After the last win the phase is already Closing when the slide ends, and it must stay so, or
    // guessing would open again.
    if (m_phase == Phase::Busy) m_phase = Phase::Choosing;
}
