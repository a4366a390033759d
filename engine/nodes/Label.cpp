/*
 * Turns text into placed glyphs and draws them. Changing the text or the font ends in layOut,
 * which breaks the text into lines, measures them, sets the content size and stores a source and a
 * target rectangle per glyph. Drawing only replays that list, so whatever affects the layout has
 * to go through layOut again.
 */
#include "engine/nodes/Label.h"

#include <algorithm>

#include "engine/assets/BitmapFont.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// Calls `place` with each glyph and the pen's position, and returns the line's width.
template <class Place>
float walkLine(const BitmapFont& font, std::u32string_view line, Place place) {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = font.glyph(character);
        if (!glyph) continue;
        // The first glyph is kerned against 0. Characters without a glyph are skipped before this,
        // so the glyphs on either side of one are kerned as neighbours.
        pen += font.kerning(std::exchange(previous, character), character);
        place(*glyph, pen);
        pen += glyph->advance;
    }
    return pen;
}

float lineWidth(const BitmapFont& font, std::u32string_view line) {
    return walkLine(font, line, [](const BitmapFont::Glyph&, float) {});
}

// Breaks at "\n", and at the last space that keeps a line within the wrap width.
std::vector<std::u32string_view> breakLines(const BitmapFont& font, std::u32string_view text, float wrapWidth) {
    std::vector<std::u32string_view> lines;
    while (true) {
        std::u32string_view line = text.substr(0, text.find(U'\n'));
        // Words are dropped from the end until the line fits. With room for five equal letters,
        // "aa bb cc" gives "aa bb" and then "cc". A single word that is too wide stays whole.
        while (wrapWidth > 0 && lineWidth(font, line) > wrapWidth && line.rfind(U' ') != std::u32string_view::npos) {
            line = line.substr(0, line.rfind(U' '));
        }
        lines.push_back(line);
        if (line.size() == text.size()) return lines;
        // Skips the one newline or space at the break. A text that ends in a newline thus yields a
        // last, empty line.
        text.remove_prefix(line.size() + 1);
    }
}

float shareLeftOfLine(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

Label::Label(TextFlow flow) : flow_(flow) {
    setAnchor({0.5f, 0.5f});
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

BitmapLabel* BitmapLabel::create(const std::string& fontFile, const std::string& text, TextFlow flow) {
    auto* label = make<BitmapLabel>(flow);
    // With the font set first, its layout finds no text and returns early. Both calls come after
    // construction, since layOut is virtual.
    label->setFont(fontFile);
    label->setText(text);
    return label;
}

void BitmapLabel::setFont(const std::string& fontFile) {
    fontFile_ = fontFile;
    font_ = BitmapFont::load(fontFile);
    layOut();
}

void BitmapLabel::layOut() {
    // Cleared before the early return, so a missing font or an empty text leaves no old glyphs or
    // size behind.
    glyphs_.clear();
    setContentSize({});
    if (!font_ || text().empty()) return;

    // The lines are views into this string, so it has to outlive them.
    const std::u32string characters = decodeUtf8(text());
    const auto lines = breakLines(*font_, characters, flow().wrapWidth);
    float widest = 0;
    for (const auto line : lines) widest = std::max(widest, lineWidth(*font_, line));
    setContentSize({widest, font_->lineHeight * static_cast<float>(lines.size())});

    float top = height();
    for (const auto line : lines) {
        // With a widest line of 100, a centred line of 60 starts at (100 - 60) * 0.5 = 20.
        const float left = (widest - lineWidth(*font_, line)) * shareLeftOfLine(flow().align);
        walkLine(*font_, line, [&](const BitmapFont::Glyph& glyph, float pen) {
            const Rect& pixels = glyph.pixels;
            // Offsets count down from the line's top, while a place starts at its lower edge: with
            // a top of 40, an offset of 3 and a height of 10 give y = 27.
            glyphs_.push_back(
                {pixels,
                 {left + pen + glyph.offset.x, top - glyph.offset.y - pixels.height, pixels.width, pixels.height}});
        });
        top -= font_->lineHeight;
    }
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld) {
    for (const PlacedGlyph& glyph : glyphs_) {
        renderer.drawQuad(*font_->page, glyph.pixels, glyph.place, toWorld, {color()});
    }
}

}  // namespace engine
