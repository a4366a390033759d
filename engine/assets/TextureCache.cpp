/*
 * Turns picture files into textures and keeps them by file name until they are removed. For packed
 * files and JPEGs the size is known at once and the pixels follow through a future given to the
 * texture; other pictures are decoded before load returns. A file that gives no texture is not
 * kept, so a later load reads it again.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/PackedTexture.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

// Pixels are decoded beside the rest of the loading, and a run that draws nothing never pays for them.
std::launch decodingPolicy() {
    return Renderer::exists() ? std::launch::async : std::launch::deferred;
}

Ptr<Texture> fromPacked(const std::string& file, std::string bytes, const PackedTexture::Key& key) {
    auto packed = PackedTexture::parse(std::move(bytes), key);
    if (!packed) return nullptr;
    const Size size = packed->size();
    // The task owns the file name and the packed data, because it can run after this function has
    // returned. By then the texture exists, so a failure is reported and yields an empty image
    // instead of null.
    return makePtr<Texture>(size, std::async(decodingPolicy(), [file, source = std::move(*packed)] {
                                auto image = source.inflate();
                                if (!image) reportBadAsset(file, "its pixels do not inflate");
                                return std::move(image).value_or(Image{});
                            }));
}

Ptr<Texture> fromPicture(const std::string& file, std::string bytes) {
    // The bytes are moved away only inside this branch, so the decoding below still finds them
    // whole.
    if (const auto size = Image::jpegSize(bytes)) {
        auto pixels = std::async(decodingPolicy(), [file, source = std::move(bytes)] {
            auto image = Image::decode(source);
            if (!image) reportBadAsset(file, "its pixels do not decode");
            return std::move(image).value_or(Image{});
        });
        return makePtr<Texture>(*size, std::move(pixels), true);
    }
    auto image = Image::decode(bytes);
    return image ? makePtr<Texture>(std::move(*image)) : nullptr;
}

// The wait is a timer of the owner, so it ends with the owner.
void callWhenDecoded(const Ptr<Texture>& texture, Node& owner, const std::function<void(Texture*)>& done) {
    owner.after(0, [texture, &owner, done] {
        // A stepped run must not depend on how fast another thread is.
        if (texture && texture->isDecoding() && !isWallClockDriven()) return callWhenDecoded(texture, owner, done);
        done(texture);
    });
}

}  // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) return cached->second;
    auto bytes = files::readAsset(file);
    if (!bytes) return nullptr;
    Ptr<Texture> texture =
        file.ends_with(".pvr.ccz") ? fromPacked(file, std::move(*bytes), key_) : fromPicture(file, std::move(*bytes));
    if (!texture) {
        reportBadAsset(file, "cut short, malformed or made with another key");
        return nullptr;
    }
    return textures_[file] = std::move(texture);
}

void TextureCache::loadAsync(const std::string& file, Node& owner, const std::function<void(Texture*)>& done) {
    // The file is read here, in the caller's time; only the callback waits. The timer holds its
    // own Ptr, so removing the file meanwhile does not destroy the texture.
    callWhenDecoded(load(file), owner, done);
}

void TextureCache::uploadAhead() {
    for (const auto& [file, texture] : textures_) {
        // Returning after one bind limits each call to a single upload, in whatever order the map
        // gives.
        if (texture->isAwaitingUpload()) return texture->bind();
    }
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(file);
}

TextureCache& textureCache() {
    return service<TextureCache>();
}

}  // namespace engine
