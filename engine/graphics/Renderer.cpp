/*
 * Gathers textured quads in a vertex list and sends each run with the same texture, shader and
 * blending to OpenGL ES 2 as one draw call. beginFrame fixes the mapping from design units to
 * pixels, the drawing methods all end in drawQuad, and flush uploads and draws what has gathered.
 * Scissor and stencil changes flush first, because GL applies the state at the time of the draw
 * call, not at the time a quad was added. The buffers and vertex layout are bound once in the
 * constructor, and flush relies on them staying bound.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>

#include "engine/graphics/SpriteFrame.h"

namespace engine {
namespace {

// Four corners each make 16384 vertices, so the highest index, 16383, fits the 16-bit index type.
constexpr size_t kMaxQuads = 4096;
// These values are the attribute locations. buildProgram binds them for each program, so a single
// vertex layout serves all three.
enum Attribute : GLuint { kPosition, kTexCoord, kTexBounds, kColor };

// With more texels than this to a pixel, one sample skips some of them and edges turn jagged.
constexpr float kTexelsPerSample = 2.1f;  // Not 2, so that half size is clearly on one side.
// Every frame of a sheet has a border of one texel; beyond its middle the neighbour begins to show.
constexpr float kSafeBorderTexels = 0.5f;
// Below this, three needless samples a pixel cost less than a draw call.
constexpr float kSmallQuadArea = 64 * 64;

// The transform's w travels in position.z. The GPU divides by it, which gives perspective and
// keeps the texture coordinates right across a tilted quad.
constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec4 texCoord;
attribute vec4 texBounds;
attribute vec4 color;
varying vec2 uv;
varying vec2 spread;
varying vec4 bounds;
varying vec4 tint;
void main() {
    gl_Position = vec4(position.xy, 0.0, position.z);
    uv = texCoord.xy;
    spread = texCoord.zw;
    bounds = texBounds;
    tint = color;
})";

// Texture coordinates need the high precision on sheets wider than 1024.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
)";

constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(picture, uv) * tint; }";

// Stands in for mipmaps, which OpenGL ES 2 has only for sides that are powers of two.
constexpr const char* kShrinkShader = R"(
varying vec2 spread;
varying vec4 bounds;
void main() {
    vec4 box = vec4(max(uv - spread, bounds.xy), min(uv + spread, bounds.zw));
    gl_FragColor = (texture2D(picture, box.xy) + texture2D(picture, box.zy) +
                    texture2D(picture, box.xw) + texture2D(picture, box.zw)) * 0.25 * tint;
})";

// A discarded fragment leaves the stencil value as it was, so only texels above the threshold
// shape the area. The colour written does not matter, since beginStencil masks colour off.
constexpr const char* kStencilShader = R"(
uniform float threshold;
void main() {
    if (texture2D(picture, uv).a * tint.a <= threshold) discard;
    gl_FragColor = vec4(0.0);
})";

// Texture's destructor asks for this through exists() before it calls GL. It is a flag and not a
// count, so it can speak for only one renderer at a time.
bool rendererExists = false;

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program still holds the shader, so this only marks it to go when the program does.
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentShader});
    // Locations take effect at linking, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kTexBounds, "texBounds");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // This covers compile errors as well, because a program with an uncompiled shader does not
    // link.
    if (!linked) throw std::runtime_error("The graphics driver cannot compile the game's shaders.");
    return program;
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kMaxQuads; ++quad) {
        // Two triangles share the diagonal from corner 1 to corner 2, in the order in which
        // drawQuad adds corners: lower left, lower right, upper left, upper right. The second quad
        // gets 4, 5, 6, 6, 5, 7.
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

void describeAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    // Types other than float are normalized, so colour bytes from 0 to 255 reach the shader as 0
    // to 1. GL also records the array buffer bound at this moment, so the vertex buffer must be
    // bound beforehand.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), pointer);
}

// With no alpha, the one blend function adds the colour; so light needs no batch of its own.
Color premultiplied(Paint paint) {
    const Color color = paint.color;
    const auto scaled = [color](int channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), paint.additive ? uint8_t{0} : color.a};
}

// How far, in texels, a shrunken picture's four samples lie from a pixel's middle; 0 when one sample does.
float sampleSpread(const Rect& pixels, const Rect& place, const Transform& toWorld, float pixelsPerUnit) {
    const float across = pixels.width / std::abs(place.width * Vec2{toWorld.a, toWorld.b}.length());
    const float down = pixels.height / std::abs(place.height * Vec2{toWorld.c, toWorld.d}.length());
    // The less shrunken axis decides, so a picture squeezed in one direction is not blurred in the
    // other. For example, 512 texels over 128 pixels is 4 texels to a pixel; with the same ratio
    // down, the spread is 1. At exactly half size the ratio 2 stays under the limit and the spread
    // is 0.
    const float texelsPerPixel = std::min(across, down) / pixelsPerUnit;
    return texelsPerPixel > kTexelsPerSample ? texelsPerPixel / 4 : 0;
}

// Counts its own lifetime as the driver's.
class DriverTimer {
public:
    explicit DriverTimer(Renderer::FrameStatistics& statistics) : statistics_(statistics) {}
    DriverTimer(const DriverTimer&) = delete;
    ~DriverTimer() { statistics_.driverSeconds += std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Renderer::FrameStatistics& statistics_;
    Clock::time_point start_ = Clock::now();
};

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

// Compiles the programs and sets the GL state that the other methods take for granted. white_ is
// one opaque white texel, which lets fill draw plain colours the same way as pictures.
Renderer::Renderer()
    : plainProgram_(buildProgram(kPlainShader)),
      shrinkProgram_(buildProgram(kShrinkShader)),
      stencilProgram_(buildProgram(kStencilShader)),
      white_(makePtr<Texture>(Image{1, 1, {255, 255, 255, 255}, true})) {
    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // The indices follow the same pattern for any batch, so they are uploaded once and flush uses
    // as many from the front as it needs.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
    describeAttribute(kTexCoord, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, u));
    describeAttribute(kTexBounds, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, bounds));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Comes last, so a constructor that throws leaves exists() false.
    rendererExists = true;
}

// The context takes the programs and buffers with it.
Renderer::~Renderer() {
    rendererExists = false;
}

bool Renderer::exists() {
    return rendererExists;
}

void Renderer::beginFrame(const Rect& viewport, const Rect& visible) {
    viewport_ = viewport;
    visible_ = visible;
    // Clip space runs from -1 to 1, two units wide. With 800 units visible from x 0, the scale is
    // 2 / 800 and the offset -400 * 2 / 800 = -1, so 0 lands on -1 and 800 on 1.
    const Vec2 scale{2 / visible.width, 2 / visible.height};
    const Vec2 middle = visible.center();
    worldToClip_ = Transform::placement({-middle.x * scale.x, -middle.y * scale.y}, 0, scale);
    // Must precede the timer, which adds its time to these statistics when it goes out of scope.
    statistics_ = {};
    stencilCleared_ = false;
    const DriverTimer timer(statistics_);
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    glClearColor(0, 0, 0, 1);
    // glClear obeys the scissor test, so pushed scissors must be popped before a new frame for the
    // whole surface to be cleared.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
}

void Renderer::finish() {
    glFinish();
}

// Reads what has been drawn so far. Quads still waiting in the batch are not included, so endFrame
// has to come first.
Image Renderer::readPixels(Size surfaceSize) {
    Image image{.width = static_cast<int>(surfaceSize.width), .height = static_cast<int>(surfaceSize.height)};
    const ptrdiff_t rowBytes = ptrdiff_t{image.width} * 4;
    image.pixels.resize(rowBytes * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * rowBytes; };
    // GL delivers the bottom row first, while Image wants the top one first. Of five rows, 0 and 4
    // change places, then 1 and 3, and the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::drawQuad(Texture& texture, const Rect& pixels, const Rect& place, const Transform& toWorld,
                        Paint paint) {
    if (paint.color.a == 0) return;
    const Rect seen = scissors_.empty() ? visible_ : scissors_.back();
    const Rect covered = toWorld.apply(place).intersection(seen);
    // Leaving before the batch is touched means that an unseen quad neither splits a batch nor
    // causes its texture to be uploaded.
    if (covered.isEmpty()) return;

    const bool blends = !texture.isOpaque() || paint.color.a != 255 || paint.additive;
    const float spread = sampleSpread(pixels, place, toWorld, viewport_.width / visible_.width);
    // Without a spread both shaders draw alike, so particles of mixed sizes need not split their batch.
    const bool staysInBatch =
        &texture == batchTexture_ && batchProgram_ == shrinkProgram_ && covered.width * covered.height < kSmallQuadArea;
    // A small quad that needs no spread may join a running shrink batch: its four samples then
    // fall on the same point and give the plain result.
    const bool shrinks = spread > 0 || staysInBatch;
    const unsigned program = drawingStencil_ ? stencilProgram_ : shrinks ? shrinkProgram_ : plainProgram_;
    const bool fitsBatch = &texture == batchTexture_ && blends == batchBlends_ && program == batchProgram_;
    // Has to run before the batch fields below change, since flush draws the old quads with them.
    // On an empty list it does nothing.
    if (!fitsBatch || vertices_.size() == kMaxQuads * 4) flush();
    batchProgram_ = program;
    batchTexture_ = &texture;
    batchBlends_ = blends;

    const Transform toClip = worldToClip_ * toWorld;
    const Color color = premultiplied(paint);
    const Size size = texture.size();
    const float lastRow = pixels.y + pixels.height;
    // Limits the shrink shader's samples to half a texel outside the picture. For pixels from 10
    // to 30 on a texture 100 wide, that is 0.095 to 0.305.
    const std::array bounds{(pixels.x - kSafeBorderTexels) / size.width, (pixels.y - kSafeBorderTexels) / size.height,
                            (pixels.right() + kSafeBorderTexels) / size.width,
                            (lastRow + kSafeBorderTexels) / size.height};
    const auto addCorner = [&](float x, float y, float pixelX, float pixelY) {
        vertices_.push_back({toClip.a * x + toClip.c * y + toClip.tx, toClip.b * x + toClip.d * y + toClip.ty,
                             toClip.px * x + toClip.py * y + toClip.pw, pixelX / size.width, pixelY / size.height,
                             spread / size.width, spread / size.height, bounds, color});
    };
    // World y points up and texture rows run down, so the lower corners take the last row. The
    // corner order must match quadIndices.
    addCorner(place.x, place.y, pixels.x, lastRow);
    addCorner(place.right(), place.y, pixels.right(), lastRow);
    addCorner(place.x, place.top(), pixels.x, pixels.y);
    addCorner(place.right(), place.top(), pixels.right(), pixels.y);
}

void Renderer::drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& place, const Transform& toWorld,
                             Paint paint) {
    // Only the part of the picture that has pixels in the texture is drawn; the trimmed margins
    // are left out.
    const Rect ink = frame.ink().intersection(part);
    if (ink.isEmpty()) return;
    const Vec2 stretch{place.width / part.width, place.height / part.height};
    // Ink is measured upwards and pixels downwards, so the row offset is the distance between the
    // two top edges. With ink from y 10 to 40 and a part from 0 to 25, drawing starts 40 - 25 = 15
    // rows down and covers 15 rows.
    const Rect pixels{frame.pixels().x + ink.x - frame.ink().x, frame.pixels().y + frame.ink().top() - ink.top(),
                      ink.width, ink.height};
    const Rect inkPlace{place.x + (ink.x - part.x) * stretch.x, place.y + (ink.y - part.y) * stretch.y,
                        ink.width * stretch.x, ink.height * stretch.y};
    drawQuad(frame.texture(), pixels, inkPlace, toWorld, paint);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& place, const Transform& toWorld, Paint paint) {
    drawFramePart(frame, {0, 0, frame.size().width, frame.size().height}, place, toWorld, paint);
}

void Renderer::fill(const Rect& place, const Transform& toWorld, Color color) {
    drawQuad(*white_, {0, 0, 1, 1}, place, toWorld, {color});
}

void Renderer::pushScissor(const Rect& world) {
    flush();
    // Intersecting with the enclosing scissor means a nested one can narrow the visible area but
    // not widen it.
    scissors_.push_back(world.intersection(scissors_.empty() ? visible_ : scissors_.back()));
    applyScissor();
}

// Needs a matching pushScissor, as pop_back on an empty vector is undefined.
void Renderer::popScissor() {
    flush();
    scissors_.pop_back();
    applyScissor();
}

void Renderer::applyScissor() const {
    setEnabled(GL_SCISSOR_TEST, !scissors_.empty());
    if (scissors_.empty()) return;
    const auto toPixelX = [this](float x) {
        return static_cast<GLint>(std::lround(viewport_.x + (x - visible_.x) * viewport_.width / visible_.width));
    };
    const auto toPixelY = [this](float y) {
        return static_cast<GLint>(std::lround(viewport_.y + (y - visible_.y) * viewport_.height / visible_.height));
    };
    const Rect& box = scissors_.back();
    // Both edges are rounded and then subtracted, so boxes that touch in the world also touch on
    // screen. At one pixel to a unit, a box from 10.4 to 20.8 covers pixels 10 to 21, and a
    // neighbour starting at 20.8 begins at 21.
    glScissor(toPixelX(box.x), toPixelY(box.y), toPixelX(box.right()) - toPixelX(box.x),
              toPixelY(box.top()) - toPixelY(box.y));
}

// A pixel's stencil value is the number of nested stencils that cover it.
void Renderer::beginStencil(StencilChange change, float alphaThreshold) {
    flush();
    // The stencil is cleared once a frame, and only if a stencil is used at all. The scissor would
    // confine the clear to its box, so it is switched off for the moment and then applied again.
    if (!std::exchange(stencilCleared_, true)) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyScissor();
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    // Only pixels at the current depth change, which keeps a nested stencil inside its parents.
    // Where two quads of one shape overlap, the first raises the value and the second then fails
    // the test, so the pixel counts once.
    glStencilOp(GL_KEEP, GL_KEEP, change == StencilChange::Open ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawingStencil_ = true;
    glUseProgram(stencilProgram_);
    glUniform1f(glGetUniformLocation(stencilProgram_, "threshold"), alphaThreshold);
}

void Renderer::endStencil(StencilChange change) {
    // The queued shape quads must reach the stencil buffer before the depth, the operation and the
    // colour mask change.
    flush();
    // Opening from depth 0 marks the shape's pixels 1, and later quads pass only where the value
    // is 1. Closing must draw the same shape to bring them back to 0.
    stencilDepth_ += change == StencilChange::Open ? 1 : -1;
    setEnabled(GL_STENCIL_TEST, stencilDepth_ > 0);
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    drawingStencil_ = false;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    const DriverTimer timer(statistics_);
    const int quads = static_cast<int>(vertices_.size() / 4);
    glUseProgram(batchProgram_);
    batchTexture_->bind();
    setEnabled(GL_BLEND, batchBlends_);
    // Replaces the buffer's whole storage, so the driver need not wait for an earlier draw that
    // still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // With an index buffer bound, the null pointer means offset 0 in it.
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
    // Without a batch texture the next quad starts afresh and is not kept on the shrink shader by
    // a batch already drawn.
    batchTexture_ = nullptr;

    ++statistics_.drawCalls;
    statistics_.quads += quads;
}

}  // namespace engine
