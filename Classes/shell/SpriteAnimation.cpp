/*
 * Collects numbered frames from the cache and moves a fractional playhead through them, which
 * wraps or stops at the end.
 */
#include "shell/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FrameCache.h"

SpriteAnimation* SpriteAnimation::createAnimation(const std::string& prefix, int count, float delay, bool loop) {
    auto* animation = engine::make<SpriteAnimation>();
    for (int index = 0; index < count; ++index) {
        engine::SpriteFrame* frame = engine::frameCache().get(prefix + std::to_string(index) + ".png");
        // A missing frame is skipped and the rest close up: if only 0, 1 and 3 exist, index 2
        // shows frame 3.
        if (frame) animation->frames_.emplace_back(frame);
    }
    animation->setLoop(loop);
    animation->setDelayTime(delay);
    animation->startUpdates();
    return animation;
}

void SpriteAnimation::update(float seconds) {
    if (frames_.empty()) return;
    setFrame(frames_[static_cast<size_t>(playhead_)]);
    const auto count = static_cast<float>(frames_.size());
    // A delay of 0.1 s at 60 updates a second adds 1/6, so a frame stays for about six updates.
    playhead_ += delay_ > 0 ? seconds / delay_ : 1;
    playhead_ = loop_ ? std::fmod(playhead_, count) : std::min(playhead_, count - 1);
}
