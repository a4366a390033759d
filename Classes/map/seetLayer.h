#pragma once

#include "map/popupLayer.h"

// The settings: the sound and music switches, each saved as it flips.
class seetLayer : public popupLayer {
public:
    enum Tag { kTagMusic = 0, kTagSound = 1, kTagClose = 2 };

    static seetLayer* create() { return engine::create<seetLayer>(); }
    bool init() override;

    Callback closeCallback;
    // Only the opener knows what music belongs to its screen. Called before the new state is saved.
    std::function<void(engine::Object* popup, bool on)> musicCallback;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
    void flipSound(engine::Button& button);
    void flipMusic(engine::Button& button);
};
