/*
 * Reads a text font description line by line into glyph and kerning tables, then loads the page
 * texture named there from the description's own folder. BitmapFont::load keeps one entry per file
 * name in a service and fills it through readFont, which uses parse for the text and the texture
 * cache for the picture. What callers share is const, so glyph and kerning are plain map searches.
 */
#include "engine/assets/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

struct LoadedFonts {
    std::map<std::string, std::shared_ptr<const BitmapFont>> byFile;
};

// One line of the form: kind key=value key="text".
class FontLine {
public:
    // Holds only a view, so the line's string has to outlive this object; parse keeps `raw`
    // unchanged while it reads the fields.
    explicit FontLine(std::string_view line) : line_(line) {}

    // The space after the kind keeps "char" from matching a "chars" line.
    bool is(const std::string& kind) const { return line_.starts_with(kind + " "); }
    // False once a field was asked for that the line lacks.
    bool isComplete() const { return complete_; }

    // The space and "=" around the key make " x=" miss "xoffset=". An absent key leaves an empty
    // range, which from_chars rejects just like text that is no number or a number too large for
    // int.
    int integer(const std::string& key) {
        const std::string_view rest = after(" " + key + "=");
        int value = 0;
        if (std::from_chars(rest.begin(), rest.end(), value).ec != std::errc()) complete_ = false;
        return value;
    }
    float number(const std::string& key) { return static_cast<float>(integer(key)); }
    std::string quoted(const std::string& key) {
        const std::string_view rest = after(" " + key + "=\"");
        if (rest.find('"') == std::string_view::npos) complete_ = false;
        return std::string(rest.substr(0, rest.find('"')));
    }

private:
    std::string_view after(const std::string& marker) const {
        const size_t at = line_.find(marker);
        return at == std::string_view::npos ? "" : line_.substr(at + marker.size());
    }

    std::string_view line_;
    bool complete_ = true;
};

std::shared_ptr<const BitmapFont> readFont(const std::string& file) {
    const auto text = files::readAsset(file);
    auto font = text ? BitmapFont::parse(*text) : std::nullopt;
    if (!font) {
        reportBadAsset(file, "not a bitmap font");
        return nullptr;
    }
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the folder is empty;
    // "fonts/a.fnt" gives "fonts/".
    font->page = textureCache().load(file.substr(0, file.rfind('/') + 1) + font->pageFile);
    return font->page ? std::make_shared<BitmapFont>(std::move(*font)) : nullptr;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    // A file without a "chars" line must still bring at least one glyph.
    int promisedGlyphs = 1;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        FontLine line(raw);
        if (line.is("common")) font.lineHeight = line.number("lineHeight");
        if (line.is("page")) font.pageFile = line.quoted("file");
        if (line.is("chars")) promisedGlyphs = line.integer("count");
        if (line.is("kerning")) font.kernings[{line.integer("first"), line.integer("second")}] = line.number("amount");
        if (line.is("char")) {
            font.glyphs[line.integer("id")] = {
                {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                {line.number("xoffset"), line.number("yoffset")},
                line.number("xadvance")};
        }
        if (!line.isComplete()) return {};
    }
    // Glyphs are counted after duplicate ids have replaced each other, so 95 promised characters
    // need 95 different ids. A file cut off among its glyphs fails here.
    if (font.lineHeight <= 0 || font.pageFile.empty() || std::ssize(font.glyphs) < promisedGlyphs) return {};
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    // A new entry starts as null and stays null when readFont fails, so a bad file is read and
    // reported once, not at each request.
    const auto [entry, added] = service<LoadedFonts>().byFile.try_emplace(file);
    if (added) entry->second = readFont(file);
    return entry->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    auto found = glyphs.find(character);
    if (found == glyphs.end()) found = glyphs.find(U'?');
    return found == glyphs.end() ? nullptr : &found->second;
}

// The pair is ordered: an amount for "AV" says nothing about "VA". Pairs that are not listed get
// 0.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace engine
