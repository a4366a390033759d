#include "bonus/miniGames.h"

#include "bonus/gameEight.h"
#include "bonus/gameEleven.h"
#include "bonus/gameNine.h"
#include "bonus/gameTen.h"

miniGame* createMiniGame(int machine, int64_t bet, int bonusCount) {
    switch (machine) {
        case 8: return gameEight::createGameEight(bet, bonusCount);
        case 9: return gameNine::createGameNine(bet, bonusCount);
        case 10: return gameTen::createGameTen(bet, bonusCount);
        case 11: return gameEleven::createGameEleven(bet, bonusCount);
        default: return nullptr;
    }
}
