/*
 * Turns PNG or JPEG bytes, or an SDL surface, into premultiplied RGBA pixels, and hands such
 * pixels to SDL_image to write a PNG. The leading bytes choose the path: PNG goes to libpng, while
 * JPEG must pass a header scan before SDL_image decodes it and the surface is converted. Both
 * paths end in the same premultiplication, which also settles the opaque flag. Bad input or a side
 * above kMaxSide gives an empty optional.
 */
#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kBytesPerPixel = 4;

// Returns whether every pixel is opaque.
bool premultiply(std::vector<uint8_t>& pixels) {
    bool opaque = true;
    for (size_t at = 0; at < pixels.size(); at += kBytesPerPixel) {
        const int alpha = pixels[at + 3];
        if (alpha == 255) continue;
        opaque = false;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 =
        // 101, where plain division would give 100.
        for (size_t channel = at; channel < at + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    return opaque;
}

// Straight through libpng, which this way keeps its complaints off standard error and tells the size first.
std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // libpng keeps read state behind the struct, and this guard frees it on the early returns too.
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Checked before the pixels are allocated, so a header that claims huge sides costs no memory.
    if (png.width > Image::kMaxSide || png.height > Image::kMaxSide) return {};

    png.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit samples without gamma information as sRGB instead of linear. OR-ing
    // keeps the flags that reading the header has set.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
    image.opaque = premultiply(image.pixels);
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), close);
    // IMG_LoadJPG_RW leaves the stream open, so the guard above has to close it.
    const Surface surface(stream ? IMG_LoadJPG_RW(stream.get()) : nullptr, SDL_FreeSurface);
    return surface ? Image::fromSurface(*surface) : std::nullopt;
}

}  // namespace

// Pictures come from the network too, so no other decoder ever sees them.
std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (jpegSize(bytes)) return decodeJpeg(bytes);
    return {};
}

std::optional<Size> Image::jpegSize(std::string_view bytes) {
    // The decoder would paint the missing part of a cut-off file grey and call that success.
    if (!bytes.starts_with("\xFF\xD8") || bytes.rfind("\xFF\xD9") == std::string_view::npos) return {};

    // Segments are a marker and a length. The frame's goes on with the precision, the height and the width.
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    constexpr int kFill = 0xFFFF;
    constexpr size_t kFrameBytes = 9;
    const auto wordAt = [bytes](size_t at) {
        return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
    };
    // A segment's length counts itself but not its marker, hence the extra 2: a segment at 2 with
    // length 16 puts the next at 20. Fill bytes are passed one at a time, as the last 0xFF of a
    // run starts the marker. The loop condition keeps each read below within the bytes.
    for (size_t at = 2; at + kFrameBytes <= bytes.size(); at += wordAt(at) == kFill ? 1 : 2 + wordAt(at + 2)) {
        if (wordAt(at) < kBaselineFrame || wordAt(at) > kProgressiveFrame) continue;
        const int height = wordAt(at + 5);
        const int width = wordAt(at + 7);
        if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return {};
        return Size{width, height};
    }
    return {};
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface) {
    if (surface.w < 1 || surface.h < 1 || surface.w > kMaxSide || surface.h > kMaxSide) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    // Rows of four-byte pixels need no padding in SDL, so this copy is as tightly packed as
    // pixel() expects.
    Image image{rgba->w, rgba->h, {bytes, bytes + static_cast<size_t>(rgba->pitch) * rgba->h}};
    image.opaque = premultiply(image.pixels);
    return image;
}

Color Image::pixel(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * kBytesPerPixel;
    // Past the end of the buffer at() throws, but x must stay below width, or it lands on a later
    // row.
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)};
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying or freeing them, and saving only reads them,
    // which is why the const_cast is harmless.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
