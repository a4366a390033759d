/*
 * Draws children clipped to the shape of another node. A plain opaque sprite becomes a scissor
 * box; otherwise the stencil node is rendered twice with the same transform, to open the clip
 * before the children and to close it after them.
 */
#include "engine/nodes/ClipNode.h"

#include <typeinfo>

#include "engine/graphics/Renderer.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

// A stencil that is one solid, upright picture is just a box, which is far cheaper to clip to.
std::optional<Rect> solidBox(const Node& stencil, const Transform& parentToWorld, float alphaThreshold) {
    // The exact type is compared, because a subclass such as ProgressBar may fill only part of its
    // box.
    if (typeid(stencil) != typeid(Sprite) || !stencil.children().empty() || !stencil.isVisible()) return {};
    const SpriteFrame* frame = static_cast<const Sprite&>(stencil).frame();
    const Transform toWorld = parentToWorld * stencil.toParentTransform();
    if (!frame || !frame->texture().isOpaque() || !toWorld.isUpright()) return {};
    // With a threshold of 0.5, an opacity of 128 gives 0.502 and passes, while 127 gives 0.498 and
    // falls through to the stencil.
    if (static_cast<float>(stencil.opacity()) / 255 <= alphaThreshold) return {};
    return toWorld.apply(Rect{0, 0, stencil.width(), stencil.height()});
}

}  // namespace

void ClipNode::drawTree(Renderer& renderer, const Transform& toWorld) {
    if (!stencil_) return;
    if (const auto box = solidBox(*stencil_, toWorld, alphaThreshold_)) {
        renderer.pushScissor(*box);
        Node::drawTree(renderer, toWorld);
        renderer.popScissor();
        return;
    }
    const auto drawStencil = [&](Renderer::StencilChange change) {
        renderer.beginStencil(change, alphaThreshold_);
        stencil_->render(renderer, toWorld);
        renderer.endStencil(change);
    };
    drawStencil(Renderer::StencilChange::Open);
    Node::drawTree(renderer, toWorld);
    drawStencil(Renderer::StencilChange::Close);
}

}  // namespace engine
