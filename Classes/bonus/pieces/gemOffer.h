#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

class Dialog;

// Selling something for gems, as the gamble and the digit bonus scene do.

// Adds a dialog with CANCEL and OK. The caller gives it its callback.
Dialog* askForGems(engine::Node& screen, const std::string& question, float questionY, int cancelTag, int okTag, int z);

// False, and nothing is taken, when the player has too few.
[[nodiscard]] bool spendGems(int gems);

struct ShopCallbacks {
    std::function<void()> closed;
    std::function<void()> bought;
};
// Adds the shop, open at its gems. `opener` is a levelData::ShopOpener.
void addGemShop(engine::Node& screen, int opener, int z, const ShopCallbacks& callbacks);
