/*
 * Opens an SDL window with an OpenGL ES 2 context, shows finished frames and reduces SDL's events
 * to the few kinds of WindowEvent. Construction follows a fixed order of video subsystem, surface
 * attributes, window and context, and a failure on the way throws std::runtime_error. Mouse
 * positions leave here in drawable pixels with y pointing up, whatever the display's scale.
 */
#include "engine/graphics/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/Application.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals. Unloading it would make them look like leaks of ours.
extern "C" int dlclose(void* /*library*/) noexcept {
    // Reports success but leaves the library loaded.
    return 0;
}

// The sanitizer guesses where the driver's thread-local blocks lie. When one falls 16 bytes into a page the guess is
// wrong, and the leak check crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

// SDL keeps only its latest error message, so this must directly follow the call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void requestSurface(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

std::optional<Kind> keyKind(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key and acts like Escape.
        case SDLK_AC_BACK: return Kind::Escape;
        case SDLK_BACKSPACE: return Kind::Backspace;
        case SDLK_RETURN: return Kind::Return;
        default: return {};
    }
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    // The override priority beats an SDL_VIDEODRIVER environment variable, so an offscreen run
    // stays offscreen. The default priority leaves the choice to the environment or to SDL. Like
    // the hints below, it is set before the video subsystem starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // A window turns Ctrl+C into a request to close; an unseen surface has no loop that would hear it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Lets the click that brings the window to the front also arrive as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot reach a display");

    // With no display SDL quietly falls back to a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so even one that shows nothing is accepted
    // then.
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // A constructor that throws never reaches its destructor, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot reach a display: start the game from a desktop, or set DISPLAY.");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The three members are complete before the body runs, so a throw from it still releases whatever
// has been created by then.
Window::Window(const std::string& title, Size size, const SurfaceAttributes& attributes, bool offscreen)
    : video_(offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    requestSurface(attributes);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("Cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("Cannot start OpenGL ES 2");
    // Interval 1 makes present wait for the display's refresh; an offscreen surface has none to
    // wait for.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    // On high-density displays the drawable has more pixels than the window size that SDL reports
    // for mouse positions.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

Vec2 Window::toPixel(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // SDL counts y from the top, so it is flipped before scaling. In an 800 by 600 window with a
    // drawable 1600 wide, (100, 150) becomes (100, 450) and then (200, 900).
    return Vec2{x, height - y} * (pixelSize().width / static_cast<float>(width));
}

std::optional<WindowEvent> Window::pollEvent() {
    // Events of no interest only leave the switch, and the loop goes on to the next one. An empty
    // result therefore means that the queue is drained.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return WindowEvent{Kind::Closed};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return WindowEvent{event.type == SDL_MOUSEBUTTONUP ? Kind::MouseUp : Kind::MouseDown,
                                   toPixel(event.button.x, event.button.y)};
            case SDL_MOUSEMOTION:
                // Movement counts only while the left button is held, so callers see drags and not
                // hovering.
                if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
                return WindowEvent{Kind::MouseMoved, toPixel(event.motion.x, event.motion.y)};
            // Acting on release gives one event for a key press, however often the held key
            // repeats.
            case SDL_KEYUP:
                if (const auto kind = keyKind(event.key.keysym.sym)) return WindowEvent{*kind};
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowEvent{Kind::Minimized};
                // A minimized window may come back maximized, so that counts as restored too, as
                // does being shown.
                if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    return WindowEvent{Kind::Restored};
                }
                break;
            default: break;
        }
    }
    return {};
}

}  // namespace engine
