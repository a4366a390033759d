/*
 * Plays the sittings one after another with consecutive seeds, adds up what they reached in one
 * shared tally, and prints it at the end. A failed sitting is reported and counted, and the next
 * one still runs. The exit status tells whether all of them passed.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Log.h"
#include "tools/soak/Soak.h"

namespace {

// Else most of a run goes to the system handing out fresh pages for the pictures of each scene.
void keepFreedMemory() {
    // One arena, no separate mappings for large blocks, and no trimming: freed memory stays in the
    // heap for the next scene.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

bool sitDown(uint32_t seed, double minutes, Tally& tally) {
    // Outside the try, so that the game still exists when the handler takes its picture. An
    // exception from the constructor goes to main() and ends the whole run.
    Soak soak(seed, tally);
    std::cerr << soak.description() << '\n';  // First, so that a crash has its seed above it.
    try {
        soak.play(minutes * 60);
        return true;
    } catch (const std::runtime_error& error) {
        const std::string picture = fmt::format("soak-{}.png", seed);
        std::cerr << fmt::format("seed {} FAILED: {}; see {}\n", seed, error.what(), picture);
        soak.game().shot(picture);
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    uint32_t firstSeed = 1;
    uint32_t sittings = 110;
    double minutes = 15;
    bool showLog = false;

    CLI::App command("Lets a monkey play the real game for hours, checks it all the while, and says what it reached.");
    command.add_option("--seed", firstSeed, "Of the first sitting; the others count up")->capture_default_str();
    command.add_option("--sittings", sittings, "Each with a player of its own")->capture_default_str();
    command.add_option("--minutes", minutes, "Of game time in a sitting")->capture_default_str();
    command.add_flag("--log", showLog, "Show the game's log");
    CLI11_PARSE(command, argc, argv);
    if (!showLog) engine::setLogSink([](std::string_view) {});

    keepFreedMemory();
    Tally tally;
    int failures = 0;
    // A failed sitting returns false, which adds 1.
    for (uint32_t number = 0; number < sittings; ++number) failures += !sitDown(firstSeed + number, minutes, tally);
    for (const auto& [name, count] : tally) fmt::print("{:9} {}\n", count, name);
    fmt::print("{:9} of {} sittings failed\n", failures, sittings);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "roamwell-soak: " << error.what() << '\n';
    return EXIT_FAILURE;
}
