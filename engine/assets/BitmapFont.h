#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect pixels;
        Vec2 offset;  // From the pen at the top of the line, y down.
        float advance = 0;
    };

    float lineHeight = 0;
    std::string pageFile;
    Ptr<Texture> page;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    // Everything but the page's texture.
    [[nodiscard]] static std::optional<BitmapFont> parse(std::string_view text);
    // Fonts stay loaded. Null, and reported, when the file is unusable.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    // "?" stands in for a character that the font lacks; null when it lacks that too.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;
};

}  // namespace engine
