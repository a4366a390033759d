// What libFuzzer calls. The first argument names the target; the others are libFuzzer's own.
#include <algorithm>
#include <iostream>

#include "engine/core/Log.h"
#include "tools/fuzz/Target.h"

namespace fs = std::filesystem;

namespace {

void (*feed)(const std::string&) = nullptr;

fuzz::Target chooseTarget(const std::string& name) {
    std::vector<fuzz::Target> targets = fuzz::onlineTargets();
    std::ranges::move(fuzz::assetTargets(), std::back_inserter(targets));
    const auto chosen = std::ranges::find(targets, name, &fuzz::Target::name);
    if (chosen != targets.end()) return *chosen;

    std::cerr << "Usage: roamwell-fuzz TARGET [-libFuzzer flag...] [input to replay...]\nTargets:";
    for (const fuzz::Target& target : targets) std::cerr << ' ' << target.name;
    std::cerr << '\n';
    std::exit(EXIT_FAILURE);
}

fs::path sowCorpus(const fuzz::Target& target) {
    fs::path corpus = fs::path(ROAMWELL_CORPUS_DIR) / target.name;
    fs::create_directories(corpus);
    for (size_t i = 0; i < target.seeds.size(); ++i) {
        std::ofstream(corpus / ("seed-" + std::to_string(i)), std::ios::binary) << target.seeds[i];
    }
    return corpus;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    char** words = *arguments;
    const fuzz::Target target = chooseTarget(*count > 1 ? words[1] : "");
    feed = target.feed;
    engine::setLogSink([](std::string_view) {});

    // The name gives way to the target's corpus, or to a harmless flag when there are inputs to replay.
    const bool replays = std::any_of(words + 2, words + *count, [](const char* word) { return *word != '-'; });
    static std::string inPlaceOfName = replays ? "-verbosity=1" : sowCorpus(target).string();
    words[1] = inPlaceOfName.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    feed({bytes, size});
    return 0;
}
