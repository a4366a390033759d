#include "bonus/miniGames.h"

#include "bonus/miniGame.h"

miniGame* createMiniGame(int machine, [[maybe_unused]] int64_t bet, [[maybe_unused]] int bonusCount) {
    switch (machine) {
        default: return nullptr;
    }
}
