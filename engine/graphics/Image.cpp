#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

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
        for (size_t channel = at; channel < at + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    return opaque;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty()) return {};
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), close);
    // Pictures come from the network too, so the library's many other decoders stay unused.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return {};
    // The JPEG decoder would paint the missing part of a cut-off file grey and call that success.
    if (IMG_isJPG(stream.get()) && bytes.rfind("\xFF\xD9") == std::string_view::npos) return {};
    const Surface surface(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    return surface ? fromSurface(*surface) : std::nullopt;
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface) {
    if (surface.w < 1 || surface.h < 1 || surface.w > kMaxSide || surface.h > kMaxSide) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {bytes, bytes + static_cast<size_t>(rgba->pitch) * rgba->h}};
    image.opaque = premultiply(image.pixels);
    return image;
}

Color Image::pixel(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * kBytesPerPixel;
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)};
}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
