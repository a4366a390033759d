#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Texture;

// A named picture: a whole texture, or a part of one whose transparent margins were trimmed off.
class SpriteFrame : public Object {
public:
    SpriteFrame(std::string name, Texture& texture);
    // `pixels` is from the texture's top-left corner; `inkOrigin` places them in the full picture, y up.
    SpriteFrame(std::string name, Texture& texture, const Rect& pixels, Vec2 inkOrigin, Size fullSize);
    ~SpriteFrame() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    Texture& texture() const { return *texture_; }
    const Rect& pixels() const { return pixels_; }
    const Rect& ink() const { return ink_; }

private:
    std::string name_;
    Ptr<Texture> texture_;
    Rect pixels_;
    Rect ink_;
    Size size_;
};

}  // namespace engine
