#pragma once

class Harness;
class Monkey;

// Shows that the game is not stuck, wherever it stands. By touches alone it plays out an open game, closes the pop-ups
// and goes to a machine; it lets free spins and celebrations run out; and then it wants SPIN to be taken, or refused
// for lack of credits. On each screen the credits label must come to rest on the saved credits.
// Throws std::runtime_error otherwise. True when the reels turned.
bool playOnPatiently(Harness& game, Monkey& hand);
