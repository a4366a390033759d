#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "tools/harness/TempFolder.h"

namespace fuzz {

struct Target {
    std::string name;
    void (*feed)(const std::string& bytes);
    std::vector<std::string> seeds;  // Sound inputs to start from.
};

std::vector<Target> assetTargets();
std::vector<Target> onlineTargets();

// Each input gets an engine of its own, so that a find can be replayed alone.
struct FreshEngine {
    // With no asset folder given, the assets are whatever is written into `folder`.
    explicit FreshEngine(const std::string& assetFolder = "");

    TempFolder folder;
    engine::Engine engine;
};

// An input that stands for several texts has a line "name:text" for each.
std::vector<std::pair<std::string, std::string>> namedLines(const std::string& bytes);

std::string bakedAsset(const std::string& name);

// Makes a broken promise a find.
void expect(bool holds, const char* promise);

}  // namespace fuzz
