#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"

namespace engine {

class SpriteFrame;

struct Paint {
    Color color;
    bool additive = false;
};

// Draws textured quads with premultiplied alpha, one draw call for each run of quads that share a texture.
// It needs a current OpenGL ES 2 context for as long as it lives.
class Renderer {
public:
    struct FrameStatistics {
        int drawCalls = 0;
        int quads = 0;
        double driverSeconds = 0;  // Spent inside the GL driver's draw and upload calls.
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    static bool exists();

    // `visible`, in design units, is shown in `viewport`, in pixels from the surface's lower-left corner.
    void beginFrame(const Rect& viewport, const Rect& visible);
    void endFrame();
    // Returns when the driver has drawn everything.
    void finish();
    Image readPixels(Size surfaceSize);
    const FrameStatistics& statistics() const { return statistics_; }

    // `pixels` is from the texture's top-left corner; `place` is in the transform's own space.
    void drawQuad(Texture& texture, const Rect& pixels, const Rect& place, const Transform& toWorld, Paint paint);
    // Stretches `part` of the full picture (y up) over `place`.
    void drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& place, const Transform& toWorld,
                       Paint paint);
    void drawFrame(const SpriteFrame& frame, const Rect& place, const Transform& toWorld, Paint paint);
    void fill(const Rect& place, const Transform& toWorld, Color color);

    void pushScissor(const Rect& world);
    void popScissor();

    // Quads drawn between beginStencil and endStencil open (or close again) the area that later quads may touch.
    enum class StencilChange { Open, Close };
    void beginStencil(StencilChange change, float alphaThreshold);
    void endStencil(StencilChange change);

private:
    struct Vertex {
        float x, y, w;
        float u, v, spreadU, spreadV;
        std::array<float, 4> bounds;
        Color color;
    };

    void flush();
    void applyScissor() const;

    unsigned plainProgram_ = 0;
    unsigned shrinkProgram_ = 0;
    unsigned stencilProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Ptr<Texture> white_;
    Ptr<Texture> batchTexture_;
    unsigned batchProgram_ = 0;
    bool batchBlends_ = true;
    std::vector<Vertex> vertices_;
    std::vector<Rect> scissors_;
    int stencilDepth_ = 0;
    bool drawingStencil_ = false;
    bool stencilCleared_ = false;
    Rect viewport_;
    Rect visible_;
    Transform worldToClip_;
    FrameStatistics statistics_;
};

}  // namespace engine
