#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };
enum class Key { Back = 6, Backspace = 7, Return = 10 };

// World (design) coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// A touch is offered in reverse draw order, to hidden nodes too. Only those that claim it hear how it goes on.
// Listeners with a priority are offered it before all others, the lowest priority first, each together with the
// listeners of the nodes inside its own.
struct TouchListener {
    std::function<bool(const Touch&)> began{};  // True claims the touch. When unset, every touch is claimed.
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    bool swallows = true;  // A claimed touch is offered to nobody underneath.
    std::optional<int> priority{};
};

using KeyListener = std::function<void(Key released)>;

}  // namespace engine
