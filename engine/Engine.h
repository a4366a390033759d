#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Renderer;
class Window;

struct EngineConfig {
    std::string assetFolder{};
    std::string writableFolder{};  // Made when missing.
    Size windowSize{1280, 720};
    // A window that is narrower or wider than this is letterboxed.
    float narrowestAspect = 4.0f / 3;
    float widestAspect = 16.0f / 9;
    // No window and no sound; drawing, when asked for, happens off screen.
    bool headless = true;
    std::optional<uint32_t> seed{};            // Of the engine's random functions; else a fresh one.
    std::optional<int64_t> wallClockMillis{};  // Starts a wall clock that moves with the steps; else the system's.
};

// One run of the engine, from its folders to its last frame. There is one at a time; destroying it saves, takes the
// scene down and destroys every service, after which a new one starts from nothing.
class Engine {
public:
    // Throws std::runtime_error, in words for the player, when the writable folder cannot be used.
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    // The application must outlive the steps. Its first scene stands when this returns true.
    bool launch(Application& application);
    bool hasView() const { return hasView_; }
    // Opens the window, unless headless. Throws std::runtime_error when there is no display.
    void openView(const std::string& title, const SurfaceAttributes& attributes);

    // One frame without drawing: posted tasks, actions, updates, timers, scene change, saving, the frame pool.
    void step();
    void step(float seconds);
    // Steps for this much game time, waiting before each frame for the answers that other threads owe.
    void runFor(double seconds);
    // The real-time loop of a windowed run; returns when the game quits or the window is closed.
    void runMainLoop();

    void enterBackground();
    void enterForeground();

    void draw();
    // Draws, and reads the window's pixels back.
    Image capture();
    Renderer& renderer();

    // Takes the scene down and saves. The destructor does it too; call it sooner when something that the scene uses
    // must go before the engine does.
    void endScene();

private:
    class Statistics;

    void finishFrame(float seconds);
    void handleWindowEvents();

    EngineConfig config_;
    Application* application_ = nullptr;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Statistics> statistics_;
    bool hasView_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
