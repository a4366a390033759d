#pragma once

#include <cstdint>

class miniGame;

// The mini-game of that machine, built and ready to be added. Null for a number that is no machine's.
miniGame* createMiniGame(int machine, int64_t bet, int bonusCount);
