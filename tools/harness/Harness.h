#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/RoamwellApp.h"
#include "tools/harness/TempFolder.h"

struct HarnessOptions {
    std::string dataFolder{};  // Empty: a fresh one that goes with the harness.
    std::string assetFolder = ROAMWELL_ASSET_DIR;
    engine::Size windowSize{1280, 720};
    uint32_t seed = 1;
};

// The real game without a window, on a stepped clock. The same options and calls give the same game. There is one at
// a time. Whatever cannot be done throws std::runtime_error with the reason.
class Harness {
public:
    static constexpr int64_t kStartMillis = 1'700'000'000'000;

    // The engine and the store stand at once; the game waits for launch.
    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    // --- The save

    // A player value as a current save holds it. Before launch only.
    void set(const std::string& key, const std::string& text);
    std::string get(const std::string& key) const;
    int64_t getNumber(const std::string& key) const;
    const std::string& dataFolder() const { return m_options.dataFolder; }

    // --- Life

    // Returns with the loading scene standing.
    void launch();
    // Closes the game, lets this much time pass, and stands ready for set and launch again.
    void close(double awaySeconds = 0);
    void restart(double awaySeconds = 0);
    bool hasQuit() const;
    engine::Engine& engine() { return *m_engine; }
    // The backend and the Java side. Usable before launch; made anew after close.
    DesktopPlatform& platform();

    // --- Time. Before each frame, replies that are on their way are waited for.

    void wait(double seconds);
    void frames(int count);
    // In the background, as when the window is minimised: the wall clock moves on, the game stands still.
    void away(double seconds);
    // False when it still does not hold after this much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& holds, double limitSeconds = 60);
    // Called when a frame has ended and is saved; the launch counts as one.
    std::function<void()> afterFrame;

    // --- Screens. Each goes by way of the loading screen and returns when its own stands and takes input.

    void openMap();
    void openMachine(int machine);
    void openBonus(int machine, int bonusCount);
    void openDigits();
    // One launch in three opens the map on the shop's poster.
    void closePosterIfShown();

    // --- Input, in design units from the bottom left. Each event is followed by one frame.

    void down(engine::Vec2 location);
    void move(engine::Vec2 location);
    void up(engine::Vec2 location);
    void back();
    // Real touches, so whatever covers the place gets them.
    void tap(engine::Vec2 location);
    void tap(const engine::Node* node) { tap(centerOf(node)); }
    // A template, so that tap({640, 360}) is never taken for a text.
    void tap(const std::convertible_to<std::string> auto& frame) { tapFrame(frame); }
    void hold(engine::Vec2 location, double seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, int frameCount = 10);

    // --- What is on the screen

    // The scene's nodes and then a message box's, hidden ones too, in draw order.
    std::vector<engine::Node*> nodes() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : nodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    // The topmost, or null.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    // The visible sprites and buttons that show this frame or image file with their centre in view, in draw order.
    std::vector<engine::Sprite*> findFrames(const std::string& frame) const;
    // The topmost of those, or null.
    engine::Sprite* findFrame(const std::string& frame) const;
    static engine::Vec2 centerOf(const engine::Node* node);
    // Visible, with its centre on the screen and not clipped away.
    static bool isInView(const engine::Node& node);

    // Every visible label, in draw order.
    std::vector<std::string> texts() const;
    // Those of this node and its descendants.
    static std::vector<std::string> texts(engine::Node& within);
    bool shows(const std::string& text) const;
    void shot(const std::string& pngFile);
    // The assets that were asked for and missing or unusable, over all launches.
    std::vector<std::string> missingAssets() const;

private:
    void startEngine(int64_t wallClockMillis);
    void stopEngine();
    void requireLaunched() const;
    void tapFrame(const std::string& frame);
    void touch(engine::TouchPhase phase, engine::Vec2 location);
    void beginSceneChange(int sceneId);
    void finishSceneChange(const std::string& screen);

    HarnessOptions m_options;
    std::optional<TempFolder> m_ownFolder;
    RoamwellApp m_app;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<DesktopPlatform> m_platform;
    std::vector<std::string> m_missingEarlier;
    bool m_launched = false;
};
