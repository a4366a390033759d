#pragma once

#include "bonus/games/cardMatchGame.h"

// Lotus Garden's flower pairs: the first pair of flowers pays the prize that is written on its cards.
class gameTen : public cardMatchGame {
public:
    using flowerCard = Card;

    gameTen() : cardMatchGame(10, bonus::kFlowersToMatch) {}
    static gameTen* create() { return engine::create<gameTen>(); }
    static gameTen* createGameTen(int64_t stake, int bonusCount) {
        return build(&gameTen::initGameTen, stake, bonusCount);
    }
    bool initGameTen(int64_t stake, int bonusCount);

    int getCardType() const override;
    void cardAnim() { pulseMatchedCards(); }

private:
    void dressCard(cardSprite& card, int type) override;
    void matchFound(int type) override;

    bonus::PrizeTable m_table;
    std::vector<int64_t> m_prizes;
};
