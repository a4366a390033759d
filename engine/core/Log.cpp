/*
 * Formats log lines, hands them to the sink or standard error, and remembers which assets were
 * reported as bad. Bad names have a mutex of their own, which is taken before the log's.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Service.h"

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;

struct BadAssets {
    std::mutex mutex;
    std::vector<std::string> names;
};

std::string formatted(const char* format, va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    // The first pass only measures. It uses up the argument list, hence the copy for the second
    // pass; a formatting error counts as length 0.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, arguments)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string line = formatted(format, arguments);
    va_end(arguments);
    while (line.ends_with('\n')) line.pop_back();

    const std::lock_guard lock(logMutex);
    if (logSink) {
        // The log's mutex is held during this call, so a sink must not log or replace the sink
        // itself.
        logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void reportBadAsset(const std::string& name, std::string_view problem) {
    auto& bad = service<BadAssets>();
    const std::lock_guard lock(bad.mutex);
    // Search and insertion share one lock, so two threads that report the same name log it once.
    if (std::ranges::find(bad.names, name) != bad.names.end()) return;
    bad.names.push_back(name);
    logLine("bad asset \"%s\": %s", name.c_str(), std::string(problem).c_str());
}

std::vector<std::string> badAssets() {
    auto& bad = service<BadAssets>();
    const std::lock_guard lock(bad.mutex);
    return bad.names;
}

}  // namespace engine
