#pragma once

#include <filesystem>
#include <string>

#include "online/Deployment.h"

// "deployment.json" in the writable folder; docs/deployment.md describes it.
struct DeploymentFile {
    // A missing file gives the defaults. One that is wrong throws std::runtime_error, which never quotes a value.
    static DeploymentFile read(const std::filesystem::path& path);

    bool namesBackend() const { return !game.testHost.empty() || !game.backendHost.empty(); }

    Deployment game;
    std::string downloadUrl;
};
