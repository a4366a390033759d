#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(engine::setLogSink([this](std::string_view line) {
              const std::lock_guard lock(mutex_);
              lines_.emplace_back(line);
          })) {}
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    // The number of lines that contain the text.
    int count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};
