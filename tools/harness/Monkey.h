#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Geometry.h"

class Harness;
namespace engine {
class Node;
}

// Plays at random: taps, holds, drags and back keys, mostly on live buttons. It never confirms the exit dialog.
class Monkey {
public:
    Monkey(Harness& game, uint32_t seed) : m_game(game), m_dice(seed) {}

    void play(double seconds);

private:
    void act();
    engine::Vec2 pickTarget();
    engine::Vec2 anywhere();
    std::vector<const engine::Node*> reachableButtons() const;
    bool wouldQuit(engine::Vec2 location) const;
    int below(size_t count);
    float between(float low, float high);

    Harness& m_game;
    std::mt19937 m_dice;  // Its own, so that the game's draws stay as they would be for a person.
};
