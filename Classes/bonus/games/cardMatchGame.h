#pragma once

#include <string>
#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/cardMatch.h"

class cardSprite;

// A mini-game of twelve face-down cards, which the player turns until enough of them are alike. The buttons' tags run
// from 0 at the top left, row by row.
class cardMatchGame : public miniGame {
public:
    struct Card {
        cardSprite* card = nullptr;
        int type = -1;  // Drawn when the card is turned.
        int index = 0;  // The tag of its button.
    };

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    // Draws the kind of a card that is being turned.
    virtual int getCardType() const = 0;
    bool checkSame() const { return m_match.matchedKind().has_value(); }

protected:
    struct Deal {
        const char* back;
        float turnSeconds;
        float columnPitch;
        float topRowRise;  // Above the window's centre.
    };

    cardMatchGame(int number, int cardsToMatch) : miniGame(number), m_match(cardsToMatch) {}

    void dealCards(const Deal& deal);
    // The x of one of the four columns.
    static float columnX(int column, float pitch);
    void pulseMatchedCards();

    // Gives a card that is about to turn the face of its kind.
    virtual void dressCard(cardSprite& card, int type) = 0;
    // Decides the win and starts the closing show.
    virtual void matchFound(int type) = 0;

    std::vector<Card> m_cards;

private:
    bonus::CardMatch m_match;
};
