#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Geometry.h"

class Harness;
namespace engine {
class Node;
}

// Plays at random: taps, holds, drags and back keys, also on top of each other, mostly on live buttons. It never
// confirms the exit dialog.
class Monkey {
public:
    Monkey(Harness& game, uint32_t seed) : m_game(game), m_dice(seed) {}

    void play(double seconds);
    // A keen monkey that can reach SPIN keeps to it and to the gamble, and so gets to see more of a machine.
    void setKeen(bool keen) { m_keen = keen; }

    // What no pop-up covers, in draw order: live buttons, worlds, a mini-game's pieces and the digit scene's lever.
    std::vector<const engine::Node*> targets() const;
    // Taps it, or pulls it if it is the lever.
    void use(const engine::Node& target);
    // Uses one target, if there is any.
    void useAny();

private:
    bool playMachine();
    void act();
    void fumble(engine::Vec2 place);
    void flurry();
    const engine::Node* pickTarget();
    engine::Vec2 placeOf(const engine::Node* target);
    engine::Vec2 anywhere();
    bool wouldQuit(engine::Vec2 location) const;
    int below(size_t count);
    float between(float low, float high);

    Harness& m_game;
    std::mt19937 m_dice;  // Its own, so that the game's draws stay as they would be for a person.
    bool m_keen = false;
};
