/*
 * Ties a name to an area of a texture and to that area's place in the full picture; ink takes its
 * size from pixels, so one texel counts as one unit.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/Texture.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture& texture)
    : SpriteFrame(std::move(name), texture, {0, 0, texture.size().width, texture.size().height}, {}, texture.size()) {}

SpriteFrame::SpriteFrame(std::string name, Texture& texture, const Rect& pixels, Vec2 inkOrigin, Size fullSize)
    : name_(std::move(name)),
      texture_(&texture),
      pixels_(pixels),
      ink_{inkOrigin.x, inkOrigin.y, pixels.width, pixels.height},
      size_(fullSize) {}

SpriteFrame::~SpriteFrame() = default;

}  // namespace engine
