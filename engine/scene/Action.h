#pragma once

#include <optional>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class Node;
using ActionPtr = Ptr<Action>;

// Something a node does over time. A node runs a clone, so one action can be run again and on any number of nodes.
// The ready-made ones are in Actions.h.
class Action : public Object {
public:
    virtual ActionPtr clone() const = 0;
    virtual float duration() const = 0;

    // Overrides call the base. A repeated action is started anew each time round.
    virtual void startWithTarget(Node& node) { target_ = &node; }
    // Empty while it goes on; once finished, the part of `seconds` that it did not need.
    virtual std::optional<float> advance(float seconds) = 0;
    // Called when it has finished or is cut short. Overrides call the base last.
    virtual void stop() { target_ = nullptr; }

    // Null unless it is running.
    Node* target() const { return target_; }

private:
    Node* target_ = nullptr;
};

// An action of fixed length that is told its progress. With a duration of 0 it acts once.
class Tween : public Action {
public:
    explicit Tween(float seconds = 0, Ease ease = {}) : duration_(seconds), ease_(ease) {}

    float duration() const override { return duration_; }
    void startWithTarget(Node& node) override;
    std::optional<float> advance(float seconds) override;
    bool isDone() const;

protected:
    void setDuration(float seconds) { duration_ = seconds; }
    // From 0 to 1, though an ease may overshoot on the way. The last call has exactly 1.
    virtual void update(float progress) = 0;

private:
    float duration_;
    Ease ease_;
    double elapsed_ = 0;
};

}  // namespace engine
