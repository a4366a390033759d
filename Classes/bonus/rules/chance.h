#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// The draws that the bonus games share. Rules take their rolls as arguments, so that a test can name them.
namespace bonus {

// A random number between the two, both included: engine::randomInt or ZYL_Helper::rndInt.
using Dice = int (*)(int lowest, int highest);
// A random number from 0 to count - 1.
using RandomIndex = int (*)(int count);

// The first index at which the running sum of the weights reaches the roll; weights.size() when none does.
[[nodiscard]] size_t pickWeighted(std::span<const int> weights, int roll);

// From the C library's generator, so that shuffles leave the prize draws' sequence alone.
int randomIndex(int count);

template <class T>
void shuffle(std::vector<T>& items, RandomIndex random = randomIndex) {
    for (size_t i = 1; i < items.size(); ++i) std::swap(items[i], items[random(static_cast<int>(i) + 1)]);
}

template <class T>
void shuffleTwice(std::vector<T>& items, RandomIndex secondPass = randomIndex) {
    shuffle(items);
    shuffle(items, secondPass);
}

}  // namespace bonus

// The shuffles' generator, as the pair finder, the roses, the seashells and the peg drop call it.
inline constexpr bonus::RandomIndex myRandom = bonus::randomIndex;
inline constexpr bonus::RandomIndex myRandom1 = bonus::randomIndex;
inline constexpr bonus::RandomIndex myRandom2 = bonus::randomIndex;
inline constexpr bonus::RandomIndex awardRandom = bonus::randomIndex;
