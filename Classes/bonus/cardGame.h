#pragma once

#include <cstdint>
#include <vector>

#include "bonus/rules/doubleUp.h"
#include "engine/scene/Layer.h"

namespace engine {
class BitmapLabel;
class Button;
class Sprite;
class Texture;
}  // namespace engine

class cardSprite;

// The double-up gamble. The stake is the machine's last win, which the player holds already: the pot grows only in
// here, and the credits change when it is collected, when a guess is lost and when a loss is bought back.
class cardGame : public engine::Layer {
public:
    // The guess buttons have the tags 0 to 5, in the order of bonus::CardBet.
    enum Tag { kTagCollect = 6, kTagKeep = 7, kTagGiveUp = 8 };

    static cardGame* createMe(int64_t stake);
    static cardGame* create();
    bool initCard(int64_t stake);

    // Counts that many more guesses as won.
    void setPlayCount(int wins) { m_wins += wins; }
    int getPlayCount() const { return m_wins; }

private:
    enum class Phase {
        Busy,      // Loading, turning a card or dealing the next.
        Choosing,  // The only time to guess or to collect.
        Lost,      // The stake is gone, unless it is bought back.
        Closing,
    };
    enum ZOrder { kZCardInPlay = 10, kZShop = 10, kZLoading = 11, kZDialog = 20 };

    // --- The table
    void imageLoadedCallback(engine::Texture* texture);
    void buildPot();
    void buildCards();
    // Gives the height of their caption, which that of the suits shares.
    float buildColourButtons();
    void buildSuitButtons(float captionY);
    engine::Button* addGuessButton(engine::Node& parent, const char* frame, bonus::CardBet bet);
    cardSprite* addCard(const std::string& frame, engine::Vec2 position, int z);
    void createCard();
    void moveCardToHistory();
    void pushInshow(cardSprite* card);

    // --- Play
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void resetCardImage(int suit);
    void saveOutcome();
    void afterOpen();
    void runAnimation();
    void setGold(int multiplier);

    // --- Ways out
    void showOver();
    void buttonOkCancel(engine::Node* sender);
    void collect();
    void buyBack();
    void giveUp();
    // Saves the gain of the pot over the stake, which showWinGold then counts up.
    void payWin(int64_t gain);
    void showWinGold();
    void closeAfter(float seconds);
    void removeSelf();

    engine::Sprite* m_loadingPicture = nullptr;
    engine::Sprite* m_deck = nullptr;
    engine::BitmapLabel* m_potLabel = nullptr;
    cardSprite* m_card = nullptr;
    std::vector<cardSprite*> m_history;

    Phase m_phase = Phase::Busy;
    bonus::GambleDraw m_draw;  // Of the last guess.
    int m_wins = 0;
    int64_t m_stake = 0;
    int64_t m_pot = 0;
    int64_t m_taken = 0;  // By the last loss: the stake, or all the player had.
};
