/*
 * Renders text with SDL_ttf into a texture and shows it as one picture. A change of text runs
 * layOut, which picks the font that covers the text best, renders at twice the shown size and
 * halves the result for the content size. Opened fonts are kept by file and size, so settings made
 * on one carry over to the next text that uses it.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/Renderer.h"
#include "engine/nodes/Label.h"

namespace engine {
namespace {

// Best first. The second adds Chinese, Japanese and Korean.
constexpr std::array kFontFiles = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                   "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
// Text is rendered larger than it is shown, so that it stays sharp in a large window.
constexpr int kOversampling = 2;

class SystemFonts {
public:
    SystemFonts() { TTF_Init(); }
    ~SystemFonts() {
        // Members are destroyed only after this body, so the fonts are closed here, before the
        // library shuts down.
        fonts_.clear();
        TTF_Quit();
    }

    // The first font that has every character, or else the one that lacks the fewest.
    TTF_Font* bestFor(const std::u32string& text, int size) {
        TTF_Font* best = nullptr;
        ptrdiff_t fewestLacking = 0;
        for (const char* file : kFontFiles) {
            TTF_Font* font = open(file, size);
            if (!font) continue;
            const auto lacking = std::ranges::count_if(text, [font](char32_t character) {
                // Control characters such as newlines need no glyph and do not count as lacking.
                return character >= U' ' && !TTF_GlyphIsProvided32(font, character);
            });
            if (lacking == 0) return font;
            // The strict comparison keeps the earlier font on a tie: if both lack three
            // characters, the first is used.
            if (!best || lacking < fewestLacking) std::tie(best, fewestLacking) = std::pair(font, lacking);
        }
        return best;
    }

private:
    TTF_Font* open(const char* file, int size) {
        // A file that fails to open stays in the map as null, so it is not opened again for that
        // size, though each request still reports it.
        const auto [entry, added] = fonts_.try_emplace({file, size}, nullptr, TTF_CloseFont);
        if (added) entry->second.reset(TTF_OpenFont(file, size));
        if (!entry->second) reportBadAsset(file, "this system font is not installed");
        return entry->second.get();
    }

    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> fonts_;
};

std::optional<Image> renderText(const std::string& text, int size, TextFlow flow) {
    TTF_Font* font = text.empty() ? nullptr : service<SystemFonts>().bestFor(decodeUtf8(text), size * kOversampling);
    if (!font) return {};
    constexpr std::array kAlignments = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // Set for each rendering, because the font is shared and may hold another label's alignment.
    // The table follows the order of TextAlign.
    TTF_SetFontWrappedAlign(font, kAlignments.at(static_cast<size_t>(flow.align)));
    // A wrap width of 150 becomes 300 to match the doubled font. A negative one becomes 0, as its
    // conversion to unsigned would be undefined, and 0 breaks only at newlines.
    const auto wrapPixels = static_cast<Uint32>(std::max(0.0f, flow.wrapWidth * kOversampling));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrapPixels), SDL_FreeSurface);
    return surface ? Image::fromSurface(*surface) : std::nullopt;
}

}  // namespace

SystemLabel* SystemLabel::create(const std::string& text, int fontSize, TextFlow flow) {
    auto* label = make<SystemLabel>(fontSize, flow);
    // Empty text equals the initial text, so no layout runs and the label stays without a picture.
    label->setText(text);
    return label;
}

void SystemLabel::layOut() {
    auto image = renderText(text(), fontSize_, flow());
    // Reads the image's size before the next line moves the image away. An image of 300 by 80 is
    // shown at 150 by 40.
    setContentSize(image ? Size{image->width / kOversampling, image->height / kOversampling} : Size{});
    picture_ = image ? makePtr<SpriteFrame>("", *makePtr<Texture>(std::move(*image))) : nullptr;
}

void SystemLabel::draw(Renderer& renderer, const Transform& toWorld) {
    if (picture_) renderer.drawFrame(*picture_, {0, 0, width(), height()}, toWorld, {color()});
}

}  // namespace engine
