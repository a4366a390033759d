#pragma once

#include <functional>
#include <string>

#include "bonus/rules/playingCard.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

// The deck that the gamble and the higher-or-lower ladder share, with both games' other pieces.

inline constexpr const char* kCardBackFrame = "cardbackbig.png";
std::string cardFrame(bonus::PlayingCard card);

// Calls back in a later frame, unless the game has gone by then. Pass the texture on to addCardFrames.
void loadCardTexture(engine::Node& game, const std::function<void(engine::Texture*)>& loaded);
// They stay until the mini-game resources are released. False when the texture or its frames did not load.
[[nodiscard]] bool addCardFrames(const engine::Texture* texture);
