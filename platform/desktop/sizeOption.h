/*
 * Adds a --size option whose callback parses and range-checks the text, then writes it through a
 * reference to the caller's size. That size must outlive the parsing, and keeps its old value when
 * the option is absent or refused.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <sstream>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

// --size WxH, for the game and its tools.
inline void addSizeOption(CLI::App& command, engine::Size& size) {
    const auto read = [&size](const std::string& text) {
        const auto fits = [](int side) { return side >= 120 && side <= 2 * engine::Image::kMaxSide; };
        std::istringstream stream(text);
        int width = 0;
        int height = 0;
        // Only a height that runs to the end of the text sets eof(), so "1280x720" passes while
        // "1280x720p" fails.
        const bool wellFormed = stream >> width && stream.get() == 'x' && stream >> height && stream.eof();
        if (!wellFormed || !fits(width) || !fits(height)) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, each side from 120 to 8192");
        }
        size = {width, height};
    };
    command.add_option_function<std::string>("--size", read, "The window in pixels (default: 1280x720)")
        ->type_name("WxH");
}
