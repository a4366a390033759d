/*
 * Keeps a picture's pixels in a future until the first bind, which waits for them, uploads them
 * and keeps the GL handle for later binds. An image given directly is wrapped in a ready future,
 * so bind needs only one path.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include "engine/graphics/Renderer.h"

namespace engine {

Texture::Texture(Image image) : size_(image.width, image.height), opaque_(image.opaque) {
    std::promise<Image> ready;
    pixels_ = ready.get_future();
    ready.set_value(std::move(image));
}

Texture::Texture(Size size, std::future<Image> pixels, bool opaque)
    : size_(size), opaque_(opaque), pixels_(std::move(pixels)) {}

Texture::~Texture() {
    if (handle_ && Renderer::exists()) glDeleteTextures(1, &handle_);
}

bool Texture::isDecoding() const {
    // A deferred future reports deferred and not timeout, so it does not count as decoding. After
    // the upload the future is no longer valid and must not be waited on.
    return pixels_.valid() && pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void Texture::bind() {
    if (handle_) {
        glBindTexture(GL_TEXTURE_2D, handle_);
        return;
    }
    Image image = pixels_.get();
    // Failed decoding ends as one transparent texel, while size_ keeps the announced size.
    if (image.pixels.empty()) image = {1, 1, {0, 0, 0, 0}};
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples sides that are not powers of two only with clamping and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

}  // namespace engine
