#pragma once

#include <future>

#include "engine/core/Object.h"
#include "engine/graphics/Image.h"

namespace engine {

// Pixels for drawing. They move to the GPU when first drawn, so a run without a window never needs one.
class Texture : public Object {
public:
    explicit Texture(Image image);
    // The pixels are still being decoded, or will be when first needed. An empty image means that decoding failed.
    Texture(Size size, std::future<Image> pixels, bool opaque = false);
    ~Texture() override;

    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }
    bool isDecoding() const;
    bool isAwaitingUpload() const { return handle_ == 0 && !isDecoding(); }
    // For the renderer: binds the texture, uploading it first if need be.
    void bind();

private:
    Size size_;
    bool opaque_ = false;
    std::future<Image> pixels_;
    unsigned handle_ = 0;
};

}  // namespace engine
