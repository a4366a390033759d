/*
 * Ties services, stage, window and application into one running game. Construction makes the
 * services in a fixed order and opens the store, launch() hands over to the application, and
 * runMainLoop() then takes window events, runs fixed-length steps and draws. A step moves the wall
 * clock, runs posted tasks, ticks the scheduler and finishes the frame on the stage. runFor()
 * takes the same steps without drawing or keeping real time, and capture() draws a picture on
 * demand. Only one engine can exist at a time.
 */
#include "engine/Engine.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/assets/FrameCache.h"
#include "engine/assets/SkeletonLibrary.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Clock.h"
#include "engine/core/HandOver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Window.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"
#include "engine/system/Audio.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Store.h"
#include "engine/widgets/MessageBox.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// After a longer stall the game goes on from where it stood instead of racing to catch up.
constexpr int kMaxStepsPerDraw = 4;

Engine* currentEngine = nullptr;

// Cuts the window down to the allowed range of shapes. With a widest aspect of 1.5 and a narrowest
// of 1, a window of 1000 by 500 gives a frame of 750 by 500.
Size frameSizeFor(const EngineConfig& config) {
    const Size window = config.windowSize;
    return {std::min(window.width, std::round(window.height * config.widestAspect)),
            std::min(window.height, std::round(window.width / config.narrowestAspect))};
}

// The largest centred box of the frame's shape.
Rect letterbox(Size surface, Size frame) {
    // The smaller ratio makes both sides fit. A 500 by 500 frame on a 1000 by 800 surface gets
    // min(2, 1.6) = 1.6, so the box is 800 by 800 with its corner at (100, 0).
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    const Size size{std::round(frame.width * scale), std::round(frame.height * scale)};
    const Vec2 corner = surface.center() - size.center();
    return {std::floor(corner.x), std::floor(corner.y), size.width, size.height};
}

// Undoes the letterbox. If the box starts at x = 100 and is 800 wide, and the visible part starts
// at 0 and is 400 wide, pixel 500 becomes (500 - 100) * 0.5 = 200. A pixel in the bars lands
// outside the visible rectangle.
Vec2 toDesignUnits(Vec2 pixel, Size surface) {
    const Rect viewport = letterbox(surface, stage().frameSize());
    const Rect visible = stage().visibleRect();
    return visible.origin() + (pixel - viewport.origin()) * (visible.width / viewport.width);
}

// Each scene's pictures should reuse the memory of the last one's. Left alone, the allocator keeps a heap for every
// decoding thread, which only grow, and fetches the largest blocks from the system anew, which is slow.
void reusePictureMemory() {
#ifdef M_ARENA_MAX
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Blocks below this size come from the heap and can be reused: a 2048 by 2048 picture of four
    // bytes a pixel takes 16 MB. On 64-bit systems glibc accepts no higher threshold than 32 MB.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
#endif
}

void shutDownServices() {
    destroyServices();
    // Tasks posted by the last threads may hold objects, whose end may wake a service again.
    dropPostedTasks();
    drainFramePool();
    destroyServices();
}

}  // namespace

// Frames a second and draw calls, in a corner of the screen.
class Engine::Statistics {
public:
    void render(Renderer& renderer) {
        ++frames_;
        // The text changes once a second or more has passed, and shows the frames drawn since the
        // last change.
        if (const auto now = SteadyClock::now(); now - since_ >= std::chrono::seconds(1)) {
            label_->setText(fmt::format("{} fps, {} draw calls", frames_, renderer.statistics().drawCalls));
            frames_ = 0;
            since_ = now;
        }
        label_->render(renderer,
                       Transform::translation(stage().visibleRect().origin() + label_->contentSize().center()));
    }

private:
    Ptr<Label> label_ = SystemLabel::create("", 18);
    SteadyClock::time_point since_ = SteadyClock::now();
    int frames_ = 0;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (currentEngine) throw std::logic_error("there is an engine already");
    reusePictureMemory();
    shutDownServices();
    files::setFolders(config_.assetFolder, config_.writableFolder);
    driveWallClock(config_.wallClockMillis);
    // A given seed makes the random numbers repeat from run to run; without one they differ.
    seedRandom(config_.seed.value_or(std::random_device()()));

    // Made first, so that they outlive every service of the game.
    badAssets();
    store();
    scheduler();
    audio();
    httpClient();
    textureCache();
    frameCache();
    skeletonLibrary();
    stage().setFrameSize(frameSizeFor(config_));

    store().onTrouble = [](const std::string& message) { showMessageBox(message); };
    try {
        store().open(files::writableFolder());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the services are ended here.
        // currentEngine is set only after this point and never refers to a half-built engine.
        shutDownServices();
        throw;
    }
    currentEngine = this;
}

// The scene and the statistics label go while the services still exist. The window and renderer
// are members, so they outlast the services.
Engine::~Engine() {
    endScene();
    statistics_.reset();
    shutDownServices();
    driveWallClock({});
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("there is no engine");
    return *currentEngine;
}

void Engine::endScene() {
    // Cleared first, so that trouble in the last flush does not put a message box on a stage that
    // is being emptied.
    store().onTrouble = nullptr;
    stage().clear();
    drainFramePool();
    store().flush();
}

bool Engine::launch(Application& application) {
    // The application is not owned. It must outlive its use here, as going to the background and
    // back calls it later.
    application_ = &application;
    if (!application.onLaunch()) return false;
    finishFrame(0);
    return true;
}

void Engine::openView(const std::string& title, const SurfaceAttributes& attributes) {
    // A headless engine records that it has a view but opens no window; renderer() makes one if
    // something is drawn.
    hasView_ = true;
    if (config_.headless || window_) return;
    window_ = std::make_unique<Window>(title, config_.windowSize, attributes, false);
    renderer();
    audio().openDevice();
}

void Engine::step() {
    step(stage().frameInterval());
}

void Engine::step(float seconds) {
    // The wall clock moves even while the stage is suspended; tasks, scheduler and stage stand
    // still.
    advanceWallClock(seconds);
    if (stage().isSuspended()) return;
    runPostedTasks();
    scheduler().tick(seconds);
    finishFrame(seconds);
}

void Engine::finishFrame(float seconds) {
    stage().finishFrame(seconds);
    drainFramePool();
    // Flushed last, to take in what the stage and the draining of the pool changed in this frame.
    store().flush();
}

void Engine::runFor(double seconds) {
    // Rounded because the interval is a float: 2 seconds at 1/60 divide to just under 120, which
    // truncation would make 119 steps.
    for (auto frames = std::llround(seconds / stage().frameInterval()); frames > 0; --frames) {
        // Waiting before each step keeps the outcome from depending on how fast background work
        // happens to finish.
        waitForPendingWork();
        step();
    }
}

// Steps have a fixed length, because much of a game's motion is counted in frames.
void Engine::runMainLoop() {
    auto nextStep = SteadyClock::now();
    while (!stage().isQuitting()) {
        const auto interval =
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(stage().frameInterval()));
        std::this_thread::sleep_until(nextStep);
        handleWindowEvents();

        const auto now = SteadyClock::now();
        // Limits catching up to four steps. With an interval of 16 ms, now at 1000 and nextStep at
        // 500, it moves to 952; steps run for 952, 968, 984 and 1000, and the next is due at 1016.
        nextStep = std::max(nextStep, now - interval * (kMaxStepsPerDraw - 1));
        for (; nextStep <= now; nextStep += interval) step();
        if (window_ && !inBackground_) {
            draw();
            window_->present();
        }
    }
}

void Engine::handleWindowEvents() {
    using Kind = WindowEvent::Kind;
    // Takes all waiting events before the steps of this pass. Without a window the loop ends at
    // once.
    while (const auto event = window_ ? window_->pollEvent() : std::nullopt) {
        const Vec2 location = toDesignUnits(event->pixel, window_->pixelSize());
        switch (event->kind) {
            case Kind::MouseDown: stage().touch(TouchPhase::Began, location); break;
            case Kind::MouseMoved: stage().touch(TouchPhase::Moved, location); break;
            case Kind::MouseUp: stage().touch(TouchPhase::Ended, location); break;
            case Kind::Escape: stage().releaseKey(Key::Back); break;
            case Kind::Backspace: stage().releaseKey(Key::Backspace); break;
            case Kind::Return: stage().releaseKey(Key::Return); break;
            case Kind::Minimized: enterBackground(); break;
            case Kind::Restored: enterForeground(); break;
            case Kind::Closed: stage().quit(); break;
        }
    }
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    // The application is told before the flush, so what it stores on going to the background is
    // written too. A repeated event has already returned above.
    if (application_) application_->onBackground();
    audio().setSuspended(true);
    store().flush();
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    audio().setSuspended(false);
    if (application_) application_->onForeground();
}

// Makes what is missing, window before renderer, so drawing also works when openView() opened no
// window.
Renderer& Engine::renderer() {
    if (!window_) window_ = std::make_unique<Window>("", config_.windowSize, SurfaceAttributes{}, true);
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

void Engine::draw() {
    // Must come before window_ is used below, because this call may be what creates it.
    Renderer& target = renderer();
    target.beginFrame(letterbox(window_->pixelSize(), stage().frameSize()), stage().visibleRect());
    stage().render(target);
    if (stage().showsStatistics()) {
        if (!statistics_) statistics_ = std::make_unique<Statistics>();
        statistics_->render(target);
    }
    target.endFrame();
    textureCache().uploadAhead();
}

Image Engine::capture() {
    // Drawing first guarantees a window and a fresh picture, which is read back without being
    // presented.
    draw();
    return renderer().readPixels(window_->pixelSize());
}

}  // namespace engine
