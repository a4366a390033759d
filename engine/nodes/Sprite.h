#pragma once

#include <string>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre and stretched over its content size. The makers never return null: a missing
// picture is reported and leaves the sprite empty, which hasPicture tells.
class Sprite : public Node {
public:
    Sprite();

    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFile(const std::string& imageFile);
    // From the bytes of a PNG or JPEG file. Null, and silent, when they do not decode.
    static Sprite* fromImageBytes(std::string_view bytes);

    // These also set the content size to the picture's.
    void setFrame(const std::string& frameName);
    void setFrame(SpriteFrame* frame);
    void setImageFile(const std::string& imageFile);
    // A sprite that has a size keeps it.
    void setTexture(Texture& texture);

    bool hasPicture() const { return frame_ != nullptr; }
    SpriteFrame* frame() const { return frame_; }
    // The frame's or the file's name; empty without a picture.
    const std::string& frameName() const;
    // Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void drawFrame(Renderer& renderer, const Transform& toWorld, const SpriteFrame& frame, Color tint) const;

private:
    Ptr<SpriteFrame> frame_;
    bool flippedX_ = false;
};

// A picture whose corners keep their size while its edges and middle stretch to the content size.
class NineSlice : public Sprite {
public:
    static NineSlice* fromFrame(const std::string& frameName, Size size);
    static NineSlice* fromFile(const std::string& imageFile, Size size);

    // The width of the fixed border. Unless set, the picture is cut into thirds.
    void setBorder(float border) { border_ = border; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float border_ = -1;
};

// A picture revealed from left to right.
class ProgressBar : public Sprite {
public:
    static ProgressBar* fromFrame(const std::string& frameName);

    float percent() const { return percent_; }
    void setPercent(float percent);  // Kept within 0 to 100.

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float percent_ = 0;
};

}  // namespace engine
