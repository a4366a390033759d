#pragma once

#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/cardLadder.h"

namespace engine {
class Texture;
}

class cardSprite;

// Magic Carnival's higher or lower: each step of the ladder is paid as it is reached, until a wrong guess or the top.
class gameFive : public miniGame {
public:
    enum Tag { kTagLower = 0, kTagHigher = 1 };

    gameFive() : miniGame(5) {}
    static gameFive* create() { return engine::create<gameFive>(); }
    static gameFive* createGameFive(int64_t stake, int bonusCount) {
        return build(&gameFive::initGameFive, stake, bonusCount);
    }
    bool initGameFive(int64_t stake, int bonusCount);

    const bonus::CardLadder& ladder() const { return m_ladder; }

private:
    void imageLoadedCallback(engine::Texture* texture);
    void buildLadder();
    cardSprite* addCard(const std::string& back, float x);

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void startOpenCard(bool higher);
    void scaleCard();
    static void removeFirst(cardSprite& card);
    void createNewCard(bool higher);
    void startRandom(bool higher);
    void newCardImage(int rank);
    void addcardinvec(cardSprite& card);
    void touchAgain();
    void climb();
    void showLoss();

    bonus::CardLadder m_ladder;
    cardSprite* m_card = nullptr;
    std::vector<engine::Sprite*> m_steps;  // From the lowest.
    bool m_won = false;                    // The last guess.
};
