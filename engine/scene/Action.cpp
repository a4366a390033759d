/*
 * Runs an action of fixed length on its own clock, which starting sets to zero, passing on eased
 * progress until the end and then exactly 1.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

void Tween::startWithTarget(Node& node) {
    Action::startWithTarget(node);
    elapsed_ = 0;
}

std::optional<float> Tween::advance(float seconds) {
    elapsed_ += seconds;
    // A duration of 0 is already done here, so the division is not reached.
    if (!isDone()) {
        update(ease_(static_cast<float>(elapsed_ / duration_)));
        return {};
    }
    update(1);
    // If a step of 0.1 passes the end by 0.03, 0.03 is returned.
    return std::clamp(static_cast<float>(elapsed_ - duration_), 0.0f, seconds);
}

bool Tween::isDone() const {
    return elapsed_ + kTimeToleranceSeconds >= duration_;
}

}  // namespace engine
