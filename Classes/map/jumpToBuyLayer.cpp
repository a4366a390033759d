/*
 * Dims the screen under a poster and closes with the callback that fits the released button:
 * goCallback for the picture, closeCallback for its corner button.
 */
#include "map/jumpToBuyLayer.h"

bool jumpToBuyLayer::init() {
    swallowTouches();
    addDimming(*this);
    engine::Button* poster = addTaggedButton(*this, "jumptobuy.png", screenLayout().center, kTagGo);
    addCloseButton(*poster, kTagClose);
    return true;
}

void jumpToBuyLayer::buttonPressed(engine::Button& sender, engine::TouchPhase phase) {
    if (clickThenRelease(phase)) closeWith(sender.tag() == kTagGo ? goCallback : closeCallback);
}
