/*
 * Stacks a layout's children downward from its top edge, and makes pictures to put in one.
 */
#include "engine/widgets/Layout.h"

namespace engine {

void Layout::arrange() {
    if (flow_ == Flow::Free) return;
    float top = height();
    for (const Ptr<Node>& child : children()) {
        const Rect box = child->boundingBox();
        // Shifts by the box's offset, not to a fixed position, so anchors do not matter.
        child->setPosition(child->position() + Vec2{-box.x, top - box.top()});
        top -= box.height;
    }
}

ImageView* ImageView::fromFrame(const std::string& frameName) {
    auto* view = make<ImageView>();
    view->setFrame(frameName);
    return view;
}

}  // namespace engine
