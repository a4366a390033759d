#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

struct SurfaceAttributes;

struct WindowEvent {
    enum class Kind { MouseDown, MouseMoved, MouseUp, Escape, Backspace, Return, Minimized, Restored, Closed };

    Kind kind;
    Vec2 pixel{};  // Of the mouse, from the lower-left corner.
};

// The system's window, or an unseen surface, with a current OpenGL ES 2 context.
class Window {
public:
    // Throws std::runtime_error, in words for the player.
    Window(const std::string& title, Size size, const SurfaceAttributes& attributes, bool offscreen);

    Size pixelSize() const;
    void present();
    // Keys are reported on release, and the mouse's moves only while its left button is down.
    std::optional<WindowEvent> pollEvent();

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    Vec2 toPixel(int x, int y) const;

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
