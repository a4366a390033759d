#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of the log, formatted like printf. Any thread.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Lines go to standard error unless a sink is set. Returns the sink before. A sink is called by one thread at a time.
using LogSink = std::function<void(std::string_view line)>;
LogSink setLogSink(LogSink sink);

// Logs, once a name, that an asset is missing or unusable. Any thread.
void reportBadAsset(const std::string& name, std::string_view problem);
// The names reported since the engine started.
std::vector<std::string> badAssets();

}  // namespace engine
