#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

// Premultiplied RGBA pixels in memory, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels{};
    bool opaque = false;  // Known to have no transparency, so it can be drawn without blending.

    // From the bytes of a PNG or JPEG file.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);
    // Without decoding it. Empty unless the bytes are a whole JPEG file of a usable size.
    [[nodiscard]] static std::optional<Size> jpegSize(std::string_view bytes);
    [[nodiscard]] static std::optional<Image> fromSurface(SDL_Surface& surface);

    // From the top-left corner.
    Color pixel(int x, int y) const;
    [[nodiscard]] bool savePng(const std::string& path) const;
};

}  // namespace engine
