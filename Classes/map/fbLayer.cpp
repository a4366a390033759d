#include "map/fbLayer.h"

#include "online/FBComponent.h"

bool fbLayer::init() {
    engine::Sprite& panel = openPanel("facebookbg.png");
    addTaggedButton(panel, "connectbut.png", {panel.width() / 2, 80}, kTagConnect);
    addCloseButton(panel, kTagClose);
    return true;
}

void fbLayer::buttonPressed(engine::Button& sender, engine::TouchPhase phase) {
    if (!clickThenRelease(phase)) return;
    if (sender.tag() == kTagConnect) FBComponent::getInstance()->FBLogin();
    removeFromParent();
}
