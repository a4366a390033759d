#pragma once

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "tests/support/TempFolder.h"

// The real engine on a stepped clock with a fresh writable folder and an empty scene, but no game.
class BareEngine {
public:
    static constexpr int64_t kStartMillis = 1'700'000'000'000;

    // With no asset folder given, the assets are whatever the test writes into `folder`.
    explicit BareEngine(const std::string& assetFolder = "", engine::Size windowSize = {1280, 720})
        : engine({.assetFolder = assetFolder.empty() ? folder.path() : assetFolder,
                  .writableFolder = folder / "data",
                  .windowSize = windowSize,
                  .seed = 1,
                  .wallClockMillis = kStartMillis}) {
        engine::stage().showScene(engine::make<engine::Scene>());
        engine.step();
    }

    engine::Scene& scene() { return *engine::stage().runningScene(); }
    void wait(double seconds) { engine.runFor(seconds); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    void tap(engine::Vec2 location) {
        engine::stage().touch(engine::TouchPhase::Began, location);
        engine::stage().touch(engine::TouchPhase::Ended, location);
    }

    TempFolder folder;
    engine::Engine engine;
};
