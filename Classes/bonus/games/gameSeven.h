#pragma once

#include "bonus/miniGame.h"
#include "bonus/pieces/digitColumns.h"
#include "bonus/rules/numberReels.h"

// Neon Nights' number reels: the player takes the number shown or spins for another; the third is taken for them.
class gameSeven : public miniGame, public digitColumns {
public:
    enum Tag { kTagTake = 0, kTagSpin = 1 };

    gameSeven();
    ~gameSeven() override;
    static gameSeven* create() { return engine::create<gameSeven>(); }
    static gameSeven* createGameSeven(int64_t stake, int bonusCount) {
        return build(&gameSeven::initGameSeven, stake, bonusCount);
    }
    // The one built last; null once it has gone.
    static gameSeven* getInstace() { return s_instance; }

    bool init() override;
    bool initGameSeven(int64_t stake, int bonusCount);

private:
    digitTile* createTile(int column) const override;
    void showTries();
    void setPlayersTurn(bool on);

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void startRanom();
    void stopRandom();
    void stopOne();
    void restartRun();

    static inline gameSeven* s_instance = nullptr;

    engine::BitmapLabel* m_rangeLabel = nullptr;
    engine::BitmapLabel* m_triesLabel = nullptr;
    engine::Button* m_take = nullptr;
    engine::Button* m_spin = nullptr;
    int64_t m_stake = 0;
    int m_bonusCount = 0;
    int m_tries = bonus::kNumberTries;
};
