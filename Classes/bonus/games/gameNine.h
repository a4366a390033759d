#pragma once

#include "bonus/games/cardMatchGame.h"

using instrumentCard = cardMatchGame::Card;

// Jazz Harbor's instrument match: three cards of one instrument pay that instrument's multiple of the stake.
class gameNine : public cardMatchGame {
public:
    enum class Step { PulseMatch = 1, ClearCards, ShowPrizes };

    gameNine() : cardMatchGame(9, bonus::kInstrumentsToMatch) {}
    static gameNine* create() { return engine::create<gameNine>(); }
    static gameNine* createGameNine(int64_t stake, int bonusCount) {
        return build(&gameNine::initGameNine, stake, bonusCount);
    }
    bool initGameNine(int64_t stake, int bonusCount);

    int getCardType() const override;
    void cardAnim(Step step);

private:
    void dressCard(cardSprite& card, int type) override;
    void matchFound(int type) override;
    void showPrizes();

    int64_t m_stake = 0;
    int m_sameIdx = 0;  // The matched instrument.
};
