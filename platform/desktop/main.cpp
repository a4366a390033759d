/*
 * Starts the desktop game: reads the command line, settles the folders, runs the game and turns an
 * exception into a message and a failing exit code. The asset and save folders are settled before
 * DesktopGame exists, because its constructor already builds the engine and the platform from
 * them.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/sizeOption.h"
#include "shell/RoamwellApp.h"

namespace {

constexpr const char* kTitle = "SLOTS—ROAMWELL";

std::filesystem::path folderInVariable(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is unset, empty or holds a relative path counts as missing.
    return value && *value == '/' ? value : "";
}

std::string defaultDataFolder() {
    if (const auto data = folderInVariable("XDG_DATA_HOME"); !data.empty()) return data / "roamwell";
    if (const auto home = folderInVariable("HOME"); !home.empty()) return home / ".local/share/roamwell";
    throw std::runtime_error("There is no home folder to save in: name a folder with --data.");
}

// The scene uses the platform, and the platform the engine, so they go in that order however the run ends.
class DesktopGame {
public:
    explicit DesktopGame(const engine::EngineConfig& config) : m_engine(config) {}
    // Runs while all members are still alive. They then go in reverse order: platform, engine,
    // app. Reordering the members would break this.
    ~DesktopGame() { m_engine.endScene(); }

    void run() {
        m_engine.openView(kTitle, m_app.surfaceAttributes());
        if (!m_engine.launch(m_app)) throw std::runtime_error("The game could not start.");
        m_engine.runMainLoop();
    }

private:
    RoamwellApp m_app;
    engine::Engine m_engine;
    DesktopPlatform m_platform;
};

}  // namespace

int main(int argc, char** argv) try {
    engine::EngineConfig config{.assetFolder = ROAMWELL_ASSET_DIR, .headless = false};

    CLI::App command(std::string(kTitle) + ": a trip round eleven slot machines, for play money.");
    command.footer("The mouse is your finger and Escape is the back key. The game saves as you play.");
    command.add_option("--data", config.writableFolder, "The folder of the save (default: $XDG_DATA_HOME/roamwell)")
        ->type_name("DIR");
    addSizeOption(command, config.windowSize);
    // Returns from main by itself after --help or a bad option, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);

    if (!std::filesystem::exists(config.assetFolder + "/zyl.cfg")) {
        throw std::runtime_error("The pictures and sounds are not in " + config.assetFolder + ": ./play makes them.");
    }
    // Looked up only without --data, so a missing home folder does not matter when a folder is
    // named.
    if (config.writableFolder.empty()) config.writableFolder = defaultDataFolder();
    // The temporary is destroyed at the end of this statement, so the game is taken down before
    // main returns.
    DesktopGame(config).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "roamwell: " << error.what() << '\n';
    return EXIT_FAILURE;
}
