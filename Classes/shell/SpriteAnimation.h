#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

// A sprite that runs through numbered frames. No screen uses it.
class SpriteAnimation : public engine::Sprite {
public:
    // The frames are prefix + 0 … count - 1 + ".png", each shown for `delay` seconds. It is empty until it first steps.
    static SpriteAnimation* createAnimation(const std::string& prefix, int count, float delay, bool loop);

    // Without the loop it comes to rest on its last frame.
    void setLoop(bool loop) { loop_ = loop; }
    void setDelayTime(float seconds) { delay_ = seconds; }

    void update(float seconds) override;

private:
    std::vector<engine::Ptr<engine::SpriteFrame>> frames_;
    float delay_ = 0;
    float playhead_ = 0;  // In frames.
    bool loop_ = true;
};
