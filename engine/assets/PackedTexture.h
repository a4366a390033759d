#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine {

// A ".pvr.ccz" file that has passed its checksum and waits to be inflated.
class PackedTexture {
public:
    using Key = std::array<uint32_t, 4>;

    // Empty when the bytes are cut short or malformed, or the key is wrong.
    [[nodiscard]] static std::optional<PackedTexture> parse(std::string file, const Key& key);

    Size size() const { return {width_, height_}; }
    // Any thread.
    [[nodiscard]] std::optional<Image> inflate() const;

private:
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint32_t bandRows_ = 0;
    std::vector<size_t> bandStarts_;  // In `streams_`, followed by its end.
    std::string streams_;
};

}  // namespace engine
