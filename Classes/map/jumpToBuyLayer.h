#pragma once

#include "map/popupLayer.h"

// A poster for the shop. The whole picture is a button.
class jumpToBuyLayer : public popupLayer {
public:
    enum Tag { kTagGo = 0, kTagClose = 1 };

    static jumpToBuyLayer* create() { return engine::create<jumpToBuyLayer>(); }
    bool init() override;

    Callback closeCallback;
    Callback goCallback;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
};
