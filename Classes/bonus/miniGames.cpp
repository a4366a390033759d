/*
 * Picks the mini-game class for a machine number and passes the bet and bonus count on unchanged.
 * The result is not yet on the stage, so the caller has to add it.
 */
#include "bonus/miniGames.h"

#include "bonus/games/gameEight.h"
#include "bonus/games/gameEleven.h"
#include "bonus/games/gameFive.h"
#include "bonus/games/gameFour.h"
#include "bonus/games/gameNine.h"
#include "bonus/games/gameOne.h"
#include "bonus/games/gameSeven.h"
#include "bonus/games/gameSix.h"
#include "bonus/games/gameTen.h"
#include "bonus/games/gameThree.h"
#include "bonus/games/gameTwo.h"

miniGame* createMiniGame(int machine, int64_t bet, int bonusCount) {
    // A case must match the number that its class hands to miniGame, as gameTwo hands over 2, or
    // the backdrop and the analytics item would be another machine's.
    switch (machine) {
        case 1: return gameOne::createGameOne(bet, bonusCount);
        case 2: return gameTwo::createGameTwo(bet, bonusCount);
        case 3: return gameThree::createGameThree(bet, bonusCount);
        case 4: return gameFour::createGameFour(bet, bonusCount);
        case 5: return gameFive::createGameFive(bet, bonusCount);
        case 6: return gameSix::createGameSix(bet, bonusCount);
        case 7: return gameSeven::createGameSeven(bet, bonusCount);
        case 8: return gameEight::createGameEight(bet, bonusCount);
        case 9: return gameNine::createGameNine(bet, bonusCount);
        case 10: return gameTen::createGameTen(bet, bonusCount);
        case 11: return gameEleven::createGameEleven(bet, bonusCount);
        // Numbers such as 0 or 12 end here. A failed set-up does not: that game is returned and
        // closes itself.
        default: return nullptr;
    }
}
