/*
 * Gives the fuzz targets their common ground: an engine built afresh over a temporary folder, an
 * input cut into named texts, baked assets and a check that ends the process.
 */
#include "tools/fuzz/Target.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/system/Files.h"
#include "tools/harness/Harness.h"

namespace fuzz {

// A fixed seed and clock make a replayed input run the same way.
FreshEngine::FreshEngine(const std::string& assetFolder)
    : engine({.assetFolder = assetFolder.empty() ? folder.path() : assetFolder,
              .writableFolder = folder.path(),
              .seed = 1,
              .wallClockMillis = Harness::kStartMillis}) {}

std::vector<std::pair<std::string, std::string>> namedLines(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream stream(bytes);
    for (std::string line; std::getline(stream, line);) {
        // Splits at the first colon, so "a:b:c" gives "a" and "b:c"; a line without one is
        // dropped.
        const size_t colon = line.find(':');
        if (colon != std::string::npos) lines.emplace_back(line.substr(0, colon), line.substr(colon + 1));
    }
    return lines;
}

std::string bakedAsset(const std::string& name) {
    const auto bytes = engine::files::read(ROAMWELL_ASSET_DIR "/" + name);
    if (!bytes) throw std::runtime_error(name + " is not baked");
    return *bytes;
}

void expect(bool holds, const char* promise) {
    if (holds) return;
    std::cerr << "It is not true that " << promise << ".\n";
    std::abort();
}

}  // namespace fuzz
