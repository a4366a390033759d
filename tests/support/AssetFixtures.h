/*
 * Builds small textures, sheets, a font, an animation and a particle effect for tests of the asset
 * readers. The texts refer to each other by file name: the font and the particles use the picture
 * that writeSheet() puts in the folder, and the animation uses the sheet with the frames "red" and
 * "green". Call writeSheet() before loading any of them, as it also sets the key the packed
 * picture needs.
 */
#pragma once

#include <fmt/core.h>
#include <zlib.h>

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/graphics/Image.h"
#include "tests/support/TempFolder.h"

// Small assets, written by hand so that the readers are tested against the documented formats and not the baker.
namespace fixtures {

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};
constexpr engine::Color kBlack{0, 0, 0};
constexpr engine::Color kClear{0, 0, 0, 0};
// Its four bytes are equal, and packTexture() relies on that: it uses just the lowest byte for the
// whole stream.
constexpr uint32_t kKeyPart = 0x5A5A5A5A;

// Fills the picture row by row with four bytes per pixel. With a width of 80, columns 0 to 39 get
// the left color; an odd width gives the extra column to the right.
inline engine::Image halves(int width, int height, engine::Color left, engine::Color right) {
    engine::Image image{width, height};
    for (int i = 0; i < width * height; ++i) {
        const engine::Color color = i % width < width / 2 ? left : right;
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
    return image;
}

inline std::string packTexture(const engine::Image& image) {
    // Starts at the largest size the compressed data can have. compress() then puts the real size
    // into size, and the rest is cut off.
    std::string stream(compressBound(image.pixels.size()), '\0');
    uLongf size = stream.size();
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, image.pixels.data(), image.pixels.size());
    stream.resize(size);
    // Taken over the compressed bytes before they are changed by the key, so the order of these
    // two steps is part of the format.
    const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(stream.data()), size);
    for (char& byte : stream) byte ^= static_cast<char>(kKeyPart);

    std::string file = "RWTX";
    // Five numbers of 32 bits follow the four letters, which makes a header of 24 bytes. The casts
    // give the list a single type, and the loop variable narrows each number to 32 bits.
    for (const uint32_t number : {uLong(image.width), uLong(image.height), uLong(image.height), checksum, size}) {
        file.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    return file + stream;
}

// Describes a frame of 40 x 40 pixels at x in the top row of the sheet. left and sourceWidth
// describe the untrimmed picture: 40 and 80 put the pixels in the right half of a picture 80 wide.
inline std::string frameXml(const char* name, int x, int left, int sourceWidth) {
    std::string fields;
    for (const auto& [key, value] : {std::pair{"x", x},
                                     {"y", 0},
                                     {"width", 40},
                                     {"height", 40},
                                     {"left", left},
                                     {"top", 0},
                                     {"sourceWidth", sourceWidth},
                                     {"sourceHeight", 40}}) {
        fields += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
    }
    return fmt::format("<key>{}</key><dict>{}</dict>", name, fields);
}

inline std::string sheetXml(const std::string& frames) {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
}

// "red" and "green" are 40 x 40; "both" is half of each; "trimmed" is 80 wide with green only in its right half.
inline void writeSheet(const TempFolder& folder) {
    // All four parts get the same value, matching the single byte that packTexture() applies.
    for (int part = 0; part < 4; ++part) engine::textureCache().setKeyPart(part, kKeyPart);
    folder.write("sheet.pvr.ccz", packTexture(halves(80, 40, kRed, kGreen)));
    // "both" starts at x = 20 and so covers columns 20 to 59, of which 20 to 39 are red and the
    // others green.
    folder.write("sheet.plist", sheetXml(frameXml("red", 0, 0, 40) + frameXml("green", 40, 0, 40) +
                                         frameXml("both", 20, 0, 40) + frameXml("trimmed", 40, 40, 80)));
}

// "A" is a red block 20 wide, "B" a green one; a space is 10 wide.
constexpr const char* kFont = R"(common lineHeight=40
page id=0 file="sheet.pvr.ccz"
chars count=3
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10
char id=65 x=0 y=0 width=20 height=40 xoffset=0 yoffset=0 xadvance=20
char id=66 x=60 y=0 width=20 height=40 xoffset=0 yoffset=0 xadvance=20
)";

// A square that travels 100 to the right in a second and turns green half way.
constexpr const char* kAnimation = R"({"name": "slide", "sheet": "sheet", "movements": [
  {"name": "go", "duration": 1, "loop": false, "events": [{"time": 0.5, "name": "half"}],
   "bones": [{"x": [[0, 0], [1, 100]]}, {"parent": 0, "frames": [[0, "red"], [0.5, "green"]], "y": 50}]}]})";

// At 60 a second the limit of five is reached after less than a tenth of a second. Particles live
// for 1 s but emission ends at 0.5 s, so none has made room for another by then. Equal start and
// end sizes keep them at 40.
constexpr const char* kParticles = R"(<plist><dict><key>texture</key><string>sheet.pvr.ccz</string>
<key>maxParticles</key><integer>5</integer><key>emissionRate</key><real>60</real><key>duration</key><real>0.5</real>
<key>life</key><real>1</real><key>speed</key><real>100</real><key>angle</key><real>90</real>
<key>startSize</key><real>40</real><key>endSize</key><real>40</real></dict></plist>)";

}  // namespace fixtures
