/*
 * Builds the panel and tagged buttons that pop-ups share, sends presses to the subclass's
 * buttonPressed, and closes a pop-up after telling its opener.
 */
#include "map/popupLayer.h"

using namespace engine;

Sprite& popupLayer::openPanel(const std::string& frame, PopIn scale) {
    Sprite* panel = Sprite::fromFrame(frame);
    setUpPopup(*this, *panel, scale);
    return *panel;
}

Sprite& popupLayer::openPanel(Size size) {
    Sprite* panel = NineSlice::fromFrame("seetbg.png", size);
    setUpPopup(*this, *panel);
    return *panel;
}

Button* popupLayer::addTaggedButton(Node& parent, const ButtonFrames& frames, Vec2 position, int tag) {
    return addButton(parent, frames, position, tag, this, &popupLayer::buttonPressed);
}

void popupLayer::addCloseButton(Node& panel, int tag, Vec2 inset) {
    // The inset is taken from the top-right corner: on a 700 by 390 panel, {22, 15} puts the
    // button at {678, 375}.
    addTaggedButton(panel, "btn_close.png", Vec2{panel.width(), panel.height()} - inset, tag);
}

void popupLayer::closeWith(const Callback& callback) {
    const Ptr<Node> self = this;  // The opener may remove it.
    if (callback) callback(this);
    removeFromParent();
}
