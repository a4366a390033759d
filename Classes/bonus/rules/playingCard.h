#pragma once

namespace bonus {

// The red suits come first.
enum Suit : int { kHearts = 1, kDiamonds = 2, kClubs = 3, kSpades = 4 };
enum Rank : int { kAce = 1, kTwo = 2, kJack = 11, kQueen = 12, kKing = 13 };

struct PlayingCard {
    int suit = kHearts;
    int rank = kAce;
};

}  // namespace bonus
