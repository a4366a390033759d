/*
 * Draws a picture from a frame, an image file or a texture over the node's content size. The
 * setters store one shared frame and usually take its size, and the nine-slice and the progress
 * bar inherit them and differ in how draw cuts the picture. A size meant to differ from the
 * picture's therefore has to be set after the frame.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// Where the three strips of a nine-slice begin and end along one side.
std::array<float, 4> cuts(float length, float border) {
    // Capped at half so that the strips do not cross: a length of 10 with a border of 8 gives 0,
    // 5, 5, 10, with an empty middle.
    const float fitting = std::min(border, length / 2);
    return {0, fitting, length - fitting, length};
}

}  // namespace

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(frameName);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& imageFile) {
    auto* sprite = make<Sprite>();
    sprite->setImageFile(imageFile);
    return sprite;
}

Sprite* Sprite::fromImageBytes(std::string_view bytes) {
    auto image = Image::decode(bytes);
    if (!image) return nullptr;
    auto* sprite = make<Sprite>();
    // The new sprite has no size yet, so it takes the texture's.
    sprite->setTexture(*makePtr<Texture>(std::move(*image)));
    return sprite;
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frameCache().get(frameName));
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // A null frame also resets the size to zero, so an emptied sprite keeps no old bounds.
    setContentSize(frame ? frame->size() : Size{});
}

void Sprite::setImageFile(const std::string& imageFile) {
    Texture* texture = textureCache().load(imageFile);
    setFrame(texture ? makePtr<SpriteFrame>(imageFile, *texture) : nullptr);
}

void Sprite::setTexture(Texture& texture) {
    // Assigned directly, because setFrame would replace a size that is already set.
    frame_ = makePtr<SpriteFrame>("", texture);
    if (contentSize() == Size{}) setContentSize(texture.size());
}

const std::string& Sprite::frameName() const {
    // Static because a reference is returned, which has to stay valid after the call.
    static const std::string none;
    return frame_ ? frame_->name() : none;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (frame_) drawFrame(renderer, toWorld, *frame_, color());
}

void Sprite::drawFrame(Renderer& renderer, const Transform& toWorld, const SpriteFrame& frame, Color tint) const {
    // A flipped picture starts at the right edge and has a negative width: at a width of 50 it
    // runs from 50 back to 0, covering the same box.
    const Rect place = flippedX_ ? Rect{width(), 0, -width(), height()} : Rect{0, 0, width(), height()};
    renderer.drawFrame(frame, place, toWorld, {tint});
}

NineSlice* NineSlice::fromFrame(const std::string& frameName, Size size) {
    auto* slice = make<NineSlice>();
    slice->setFrame(frameName);
    // After setFrame, which has just set the size to the picture's.
    slice->setContentSize(size);
    return slice;
}

NineSlice* NineSlice::fromFile(const std::string& imageFile, Size size) {
    auto* slice = make<NineSlice>();
    slice->setImageFile(imageFile);
    slice->setContentSize(size);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!hasPicture()) return;
    const Size picture = frame()->size();
    const Size border = border_ < 0 ? Size{picture.width / 3, picture.height / 3} : Size{border_, border_};
    const auto fromX = cuts(picture.width, border.width);
    const auto fromY = cuts(picture.height, border.height);
    // The border is the same length in the picture and on the node, so corners keep their size
    // where both have room. A picture 30 wide with a border of 10, shown 100 wide, maps 0, 10, 20,
    // 30 to 0, 10, 90, 100.
    const auto toX = cuts(width(), border.width);
    const auto toY = cuts(height(), border.height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [=](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            renderer.drawFramePart(*frame(), cell(fromX, fromY), cell(toX, toY), toWorld, {color()});
        }
    }
}

ProgressBar* ProgressBar::fromFrame(const std::string& frameName) {
    auto* bar = make<ProgressBar>();
    bar->setFrame(frameName);
    return bar;
}

void ProgressBar::setPercent(float percent) {
    // The comparison is false for a NaN, which therefore becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    if (!hasPicture()) return;
    const Size picture = frame()->size();
    const float share = percent_ / 100;
    // Source and target are cut by the same share, so the picture is revealed and not squeezed: at
    // 25 percent, a bar 200 wide shows its first 50.
    renderer.drawFramePart(*frame(), {0, 0, picture.width * share, picture.height}, {0, 0, width() * share, height()},
                           toWorld, {color()});
}

}  // namespace engine
