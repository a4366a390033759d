// Measures the real game on an unseen surface and prints one "name value unit" a line.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <numeric>
#include <thread>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Stage.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "map/menuScene.h"
#include "shell/gameRecords.h"
#include "shell/levelData.h"
#include "shell/sceneManger.h"
#include "tools/harness/Harness.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFiveRowMachine = 10;
constexpr int kFramesPerSecond = 60;
constexpr int kOpeningFrames = 50;  // The loading screen and the fade.

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print(const std::string& name, double value, const char* unit) {
    // Below 100 there are three decimals, from there on none: 3.14159 prints 3.142 and 250.4
    // prints 250. The flush lets a line be read while the next measurement still runs.
    fmt::print("{} {:.{}f} {}\n", name, value, value < 100 ? 3 : 0, unit);
    std::fflush(stdout);
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// Sorts its own copy. The index rounds down: of 600 values, percent 99 takes 599 * 99 / 100 = 593,
// counted from 0. The list must not be empty.
double percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

// "VmRSS:" is the memory held now, "VmHWM:" the most so far.
double memoryMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number is read only after the field's name has matched; the file gives kilobytes.
        // Without the field the result is 0.
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

struct FrameCost {
    double ownMillis = 0;  // Without the GL driver.
    double wholeMillis = 0;
    int drawCalls = 0;
};

// Runs the game through a Harness and prints the figures. reachMap() comes first, as it launches
// the game and keeps the first map frame's time for measureOpenings(); in measureScreens() the
// yardstick comes before the screens, which divide by it. The same game goes on from one
// measurement to the next, so later ones open the machine they need.
class Bench {
public:
    explicit Bench(int frameCount) : m_frameCount(frameCount) {
        m_game.set("save_gold", "100000000000");
        m_game.set("save_explevel", std::to_string(kTopExpLevel));
        m_game.set("save_guideon", "0");
    }

    // Paced like the window's loop, so that the fixed waits count.
    void reachMap(Clock::time_point processStart) {
        m_game.engine().renderer();
        m_game.launch();
        for (auto due = Clock::now(); !m_game.find<menuScene>();
             due += std::chrono::microseconds(1'000'000 / kFramesPerSecond)) {
            // The due times are absolute, 16,666 microseconds apart, so a late frame is caught up
            // with instead of pushing back those after it.
            std::this_thread::sleep_until(due);
            // Overwritten each time, so it ends as the cost of the frame in which the map
            // appeared.
            m_firstMapMillis = frame().wholeMillis;
        }
        print("start_to_map", millisSince(processStart) / 1000, "s");
        m_game.closePosterIfShown();
    }

    void measureScreens() {
        measureYardstick();
        measure("map", [] {});

        m_game.openMachine(kFiveRowMachine);
        measure("spin", [this] { playOn(); });

        m_game.openMachine(kFiveRowMachine);
        // The counter lives in the lambda and starts the effect at frames 0, 180, 360 and so on,
        // when the three seconds of the last one are over.
        measure("celebration", [sinceLast = 0]() mutable {
            constexpr int kSeconds = 3;
            if (sinceLast++ % (kSeconds * kFramesPerSecond) == 0)
                gameScene::getInstace()->showSpecilly("play_fx_4", kSeconds);
        });
    }

    void measureOpenings() {
        double scene = std::max({m_firstMapMillis, longestFrameOfChange(sceneManger::kMap),
                                 longestFrameOfChange(sceneManger::kDigitBonus)});
        double miniGame = 0;
        for (int machine = 1; machine <= kMachineCount; ++machine) {
            levelData::getInstace()->setGameLevel(machine);
            scene = std::max(scene, longestFrameOfChange(sceneManger::kMachine));

            // The clock covers the call as well, so that building the mini-game counts whether it
            // happens there or in the first frame.
            const auto start = Clock::now();
            gameScene::getInstace()->startSmallGame(machine, 3, levelData::getInstace()->getPeiGold());
            frame();
            miniGame = std::max(miniGame, millisSince(start));
        }
        print("scene_opening_longest_frame", scene, "ms");
        print("mini_game_opening_longest_frame", miniGame, "ms");
    }

    // In two halves, so that growth shows as a difference between them.
    void measureEndurance(int spins, int sceneChanges) {
        double gameSeconds = 0;
        double realMillis = 0;
        for (const char* name : {"memory_half_way", "memory_at_end"}) {
            // A turn makes two changes, map and machine, hence the step of 2: change 0, 2, 4 opens
            // machines 1, 2, 3, starting over after kMachineCount.
            for (int change = 0; change < sceneChanges / 2; change += 2) {
                m_game.openMap();
                frame();
                m_game.openMachine(change / 2 % kMachineCount + 1);
                frame();
            }
            m_game.openMachine(kFiveRowMachine);
            // The clock covers the spins alone; the scene changes and the drawn frame stay out of
            // the speed.
            const auto start = Clock::now();
            gameSeconds += spin(spins / 2);
            realMillis += millisSince(start);
            frame();
            print(name, memoryMegabytes("VmRSS:"), "MB");
        }
        print("memory_peak", memoryMegabytes("VmHWM:"), "MB");
        print("speed_without_drawing", gameSeconds * 1000 / realMillis, "x");
    }

private:
    FrameCost frame() {
        engine::Engine& engine = m_game.engine();
        const auto start = Clock::now();
        engine.step();
        engine.draw();
        const engine::Renderer::FrameStatistics drawn = engine.renderer().statistics();
        // Taken before finish(), so waiting for the GPU counts in the whole time and not here; the
        // driver's share is subtracted.
        const double ownMillis = millisSince(start) - drawn.driverSeconds * 1000;
        engine.renderer().finish();
        return {ownMillis, millisSince(start), drawn.drawCalls};
    }

    // What three blended full-screen pictures cost on this machine.
    void measureYardstick() {
        const engine::Rect screen = engine::stage().visibleRect();
        engine::Image veil{static_cast<int>(screen.width), static_cast<int>(screen.height)};
        // 128 in all four bytes makes the picture half transparent, so that it has to be blended.
        // The cast comes first so that the product is computed in size_t.
        veil.pixels.assign(static_cast<size_t>(veil.width) * veil.height * 4, 128);
        const auto texture = engine::makePtr<engine::Texture>(std::move(veil));

        engine::Renderer& renderer = m_game.engine().renderer();
        std::vector<double> times;
        for (int count = 0; count < m_frameCount; ++count) {
            const auto start = Clock::now();
            renderer.beginFrame(screen, screen);
            for (int quad = 0; quad < 3; ++quad) renderer.drawQuad(*texture, screen, screen, {}, {});
            renderer.endFrame();
            renderer.finish();
            times.push_back(millisSince(start));
        }
        // The median, so a few slow frames do not shift the unit that measure() divides by.
        m_yardstickMillis = percentile(times, 50);
        print("three_quads", m_yardstickMillis, "ms");
    }

    void measure(const std::string& name, const std::function<void()>& beforeFrame) {
        for (int count = 0; count < kFramesPerSecond; ++count) frame();  // Uploads and shader builds.
        std::vector<double> own;
        std::vector<double> whole;
        int drawCalls = 0;
        for (int count = 0; count < m_frameCount; ++count) {
            // Runs outside the timed part: what beforeFrame does itself is not in the cost, just
            // its effect on the frame.
            beforeFrame();
            const FrameCost cost = frame();
            own.push_back(cost.ownMillis);
            whole.push_back(cost.wholeMillis);
            drawCalls = std::max(drawCalls, cost.drawCalls);
        }
        print(name + "_cpu_mean", mean(own), "ms");
        print(name + "_cpu_p99", percentile(own, 99), "ms");
        print(name + "_frame_mean", mean(whole), "ms");
        // Relative to the yardstick, so computers of different speed can be compared: 6 ms against
        // 2 ms is 3.
        print(name + "_frame_over_three_quads", mean(whole) / m_yardstickMillis, "x");
        print(name + "_draw_calls_most", drawCalls, "calls");
    }

    double longestFrameOfChange(int sceneId) {
        sceneManger::startNextScene(sceneId);
        double longest = 0;
        for (int count = 0; count < kOpeningFrames; ++count) longest = std::max(longest, frame().wholeMillis);
        return longest;
    }

    // Keeps the reels turning; a mini-game is left by opening the machine afresh. True when a spin has just begun.
    bool playOn() {
        if (gameScene::getInstace()->childByTag(gameScene::kTagSideGame)) m_game.openMachine(kFiveRowMachine);
        // Fetched after the machine may have been opened afresh, so that the reference is to the
        // current layer.
        gameLayer& reels = *gameLayer::getInstace();
        if (!reels.isCanAddSlow() && !reels.isFreeSpin() && !reels.onSpecilly()) reels.startMove();
        // exchange stores the present state and gives back the last one, so this is true just on
        // the step from standing to turning.
        return !std::exchange(m_wasSpinning, reels.isCanAddSlow()) && m_wasSpinning;
    }

    // Returns the game time that it took, in seconds.
    double spin(int count) {
        int frames = 0;
        // Counts spins begun, not ended, so the last is still turning on return. 120 frames make 2
        // seconds.
        for (; count > 0; ++frames) {
            if (playOn()) --count;
            m_game.frames(1);
        }
        return static_cast<double>(frames) / kFramesPerSecond;
    }

    Harness m_game;
    int m_frameCount;
    double m_firstMapMillis = 0;
    double m_yardstickMillis = 0;
    bool m_wasSpinning = false;
};

}  // namespace

int main(int argc, char** argv) try {
    // Until here the process has only been loading its libraries, which is all processor time.
    const auto processStart = Clock::now() - std::chrono::microseconds(std::clock() * 1'000'000 / CLOCKS_PER_SEC);
    int frames = 600;
    int spins = 5000;
    int sceneChanges = 200;
    CLI::App command("Measures the game's speed and memory at 1280 x 720, without a window.");
    command.add_option("--frames", frames, "Frames measured on each screen")->check(CLI::PositiveNumber);
    // At least 2, as each half plays spins / 2: with 1 both would play none and leave next to no
    // time to divide by.
    command.add_option("--spins", spins, "Spins of the endurance run")->check(CLI::Range(2, 10'000'000));
    command.add_option("--scene-changes", sceneChanges, "Scene changes of the endurance run");
    CLI11_PARSE(command, argc, argv);

    // Silences the log before the harness is built, so that the output holds the figures alone.
    engine::setLogSink([](std::string_view) {});
    Bench bench(frames);
    bench.reachMap(processStart);
    bench.measureScreens();
    bench.measureOpenings();
    bench.measureEndurance(spins, sceneChanges);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "roamwell-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
