#pragma once

#include <string>
#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/pairFinder.h"

class cardSprite;

// Sugar Valley's pair finder: twelve cards are shown, shuffled and dealt, then turned until two are alike.
class gameFour : public miniGame {
public:
    enum class Step { Preview = 1, Close, Gather, Shake, Deal, OpenPlay, Spread, ShowPair };

    gameFour() : miniGame(4) {}
    static gameFour* create() { return engine::create<gameFour>(); }
    static gameFour* createGameFour(int64_t stake, int bonusCount) {
        return build(&gameFour::initGameFour, stake, bonusCount);
    }
    bool initGameFour(int64_t stake, int bonusCount);

    // A card's tag is its place, row by row from the top left.
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void cardAnim(Step step);

private:
    std::string getStr(int level) const;
    // Makes ready for a new deal.
    void initGame();
    void shuffleCard();

    void previewCards();
    void shakeCard();
    void showPair();
    void presentCard(cardSprite& card, engine::Vec2 spot);

    int64_t getCardNum() const;
    // True when the card was not yet turned in this deal; from now on it is.
    bool checkCardBtn(int tag);
    bool checkSame(int64_t value) { return m_rules.addCard(value); }
    int64_t getSameNum() const { return m_rules.pairValue(); }

    bonus::PairFinder m_rules;
    engine::Label* m_levelLabel = nullptr;
    std::vector<cardSprite*> m_cards;
    std::vector<int> m_openedTags;  // In the order of the rules' turned cards.
};
