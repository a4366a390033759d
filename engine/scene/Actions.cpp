/*
 * Builds the actions that change a node over time, and those that join others together. Each
 * single effect except blinking is a Change: one function reads a value from the node at the
 * start, another sets the node from that value and the progress. Groups step their own copies of
 * other actions; advance gives nothing while an action goes on, and otherwise the seconds it left
 * unused, which a sequence hands to its next part. A null target marks an action that is not
 * running, so groups check it again after advancing a part.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Notes something about its node when it starts, and then changes the node from that and the progress.
template <class Begin, class Apply>
class Change : public Tween {
public:
    Change(float seconds, Ease ease, Begin begin, Apply apply)
        : Tween(seconds, ease), begin_(std::move(begin)), apply_(std::move(apply)) {}

    ActionPtr clone() const override { return makePtr<Change>(*this); }
    void startWithTarget(Node& node) override {
        Tween::startWithTarget(node);
        // Read at the start, not when the action is built, so a moveTo inside a sequence sets out
        // from where the part before it left the node.
        start_ = std::invoke(begin_, node);
    }

protected:
    void update(float progress) override { apply_(*target(), start_, progress); }

private:
    Begin begin_;
    Apply apply_;
    std::invoke_result_t<Begin, Node&> start_{};
};

// Lambda types cannot be written out, so this deduces them for Change.
template <class Begin, class Apply>
ActionPtr change(float seconds, Ease ease, Begin begin, Apply apply) {
    return makePtr<Change<Begin, Apply>>(seconds, ease, std::move(begin), std::move(apply));
}

class Blink : public Tween {
public:
    Blink(float seconds, int times) : Tween(seconds), times_(static_cast<float>(times)) {}

    ActionPtr clone() const override { return makePtr<Blink>(*this); }
    void startWithTarget(Node& node) override {
        Tween::startWithTarget(node);
        wasVisible_ = node.isVisible();
    }
    void stop() override {
        // The last step can leave the node hidden, since at progress 1 the remainder is 0. The
        // noted visibility is put back before the base stop, while the target is still known.
        if (target()) target()->setVisible(wasVisible_);
        Tween::stop();
    }

protected:
    // Each cycle hides the node in its first half and shows it in the second. With 2 times,
    // progress 0.1 gives 0.2, hidden, and 0.3 gives 0.6, visible.
    void update(float progress) override { target()->setVisible(std::fmod(progress * times_, 1.0f) >= 0.5f); }

private:
    float times_;
    bool wasVisible_ = true;
};

// An action made of others, of which it has its own copies. Any of them may stop the whole from inside a callback.
class Group : public Action {
public:
    explicit Group(const std::vector<ActionPtr>& parts) {
        for (const ActionPtr& part : parts) {
            if (part) parts_.push_back(part->clone());
        }
    }

    void stop() override {
        for (const ActionPtr& part : parts_) {
            // Parts without a target have not started or are already over.
            if (part->target()) part->stop();
        }
        Action::stop();
    }

protected:
    const std::vector<ActionPtr>& parts() const { return parts_; }

    static std::optional<float> advancePart(Action& part, float seconds) {
        const auto left = part.advance(seconds);
        // A result of 0 seconds still counts as finished, because the test is for presence. The
        // part's own callback may have stopped it already, hence the look at the target.
        if (left && part.target()) part.stop();
        return left;
    }

private:
    std::vector<ActionPtr> parts_;
};

// Its parts one after another, a number of times over.
class Sequence : public Group {
public:
    Sequence(const std::vector<ActionPtr>& actions, unsigned rounds) : Group(actions), rounds_(rounds) {}

    // Goes through the constructor, which clones the parts; copying the object would share them
    // between both sequences.
    ActionPtr clone() const override { return makePtr<Sequence>(parts(), rounds_); }
    float duration() const override {
        if (rounds_ == kForever) return std::numeric_limits<float>::infinity();
        float sum = 0;
        for (const ActionPtr& part : parts()) sum += part->duration();
        return sum * static_cast<float>(rounds_);
    }
    void startWithTarget(Node& node) override {
        Group::startWithTarget(node);
        // Lets the same copy be played again in each round of an outer repeat.
        round_ = 0;
        next_ = 0;
    }
    std::optional<float> advance(float seconds) override {
        // Endless sequences do not count rounds, so for them this loop ends only by a return
        // inside it.
        while (round_ < rounds_) {
            // True when this call begins the round. A round carried over from an earlier frame has
            // already taken time, even if it ends now without using any of these seconds.
            const bool wholeRound = next_ == 0 && !parts().empty() && !parts()[0]->target();
            const auto left = advanceRound(seconds);
            if (!left) return {};
            next_ = 0;
            if (rounds_ != kForever) ++round_;
            // An endless round that takes no time is played once a frame.
            if (rounds_ == kForever && (wholeRound || parts().empty()) && *left >= seconds) return {};
            // Time left over flows on: rounds of 0.3 s stepped by 0.7 s play twice and put 0.1 s
            // into the third.
            seconds = *left;
        }
        return seconds;
    }

private:
    std::optional<float> advanceRound(float seconds) {
        for (; next_ < parts().size(); ++next_) {
            Action& part = *parts()[next_];
            if (!part.target()) part.startWithTarget(*target());
            const auto left = advancePart(part, seconds);
            // A callback may have stopped the whole sequence, and the next part would then have no
            // target to start with.
            if (!left || !target()) return {};
            seconds = *left;
        }
        return seconds;
    }

    unsigned rounds_;
    unsigned round_ = 0;
    size_t next_ = 0;
};

class Together : public Group {
public:
    using Group::Group;

    ActionPtr clone() const override { return makePtr<Together>(parts()); }
    float duration() const override {
        float longest = 0;
        for (const ActionPtr& part : parts()) longest = std::max(longest, part->duration());
        return longest;
    }
    void startWithTarget(Node& node) override {
        Group::startWithTarget(node);
        for (const ActionPtr& part : parts()) part->startWithTarget(node);
    }
    std::optional<float> advance(float seconds) override {
        bool finished = true;
        // The part that ends last has the least time left. Parts of 0.2 s and 0.5 s stepped by 0.6
        // s leave 0.4 and 0.1, so 0.1 is passed on.
        float leastLeft = seconds;
        for (const ActionPtr& part : parts()) {
            if (!part->target()) continue;
            const auto left = advancePart(*part, seconds);
            finished = finished && left;
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (!finished || !target()) return {};
        return leastLeft;
    }
};

// Exact at both ends.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

uint8_t mixChannel(int from, int to, float t) {
    // An ease may overshoot: a fade from 0 to 255 at 1.1 gives about 280, which the cast alone
    // would wrap to about 24.
    return static_cast<uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

// A cubic Hermite curve between two neighbouring points; needs at least one point. Four points
// make three stretches, so progress 0.5 gives 1.5, halfway from points[1] to points[2]. Tension 0
// makes each slope half the way between the points on either side; 1 makes it zero, which leaves
// straight lines.
Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond either end the end point repeats. At progress 1, i is already the last index, so the
    // points after it rely on this.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const int i = static_cast<int>(progress * static_cast<float>(last));
    const float t = progress * static_cast<float>(last) - static_cast<float>(i);
    const Vec2 slopeIn = (point(i + 1) - point(i - 1)) * ((1 - tension) / 2);
    const Vec2 slopeOut = (point(i + 2) - point(i)) * ((1 - tension) / 2);
    return mix(point(i), point(i + 1), t * t * (3 - 2 * t)) + slopeIn * (t * (1 - t) * (1 - t)) -
           slopeOut * (t * t * (1 - t));
}

}  // namespace

ActionPtr tween(float seconds, std::function<void(Node&, float)> function, Ease ease) {
    // Change needs some start value; the tag only fills that place and is ignored.
    return change(seconds, ease, &Node::tag,
                  [apply = std::move(function)](Node& node, int, float progress) { apply(node, progress); });
}

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    return change(seconds, ease, &Node::position,
                  [position](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

ActionPtr moveBy(float seconds, Vec2 offset, Ease ease) {
    struct Way {
        Vec2 start;
        Vec2 lastSet;
    };
    return change(
        seconds, ease,
        [](const Node& node) {
            return Way{node.position(), node.position()};
        },
        [offset](Node& node, Way& way, float t) {
            // Whatever moved the node since the last step is added to the start. With an offset of
            // 100 from 0, progress 0.5 sets 50; if something else makes that 60, the start becomes
            // 10 and progress 0.6 sets 70.
            way.start += node.position() - way.lastSet;
            way.lastSet = way.start + offset * t;
            node.setPosition(way.lastSet);
        });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease) {
    return change(seconds, ease, &Node::position, [=](Node& node, Vec2 from, float t) {
        // De Casteljau's scheme: mixing the four points again and again gives the cubic curve, and
        // both halves share this middle.
        const Vec2 middle = mix(control1, control2, t);
        node.setPosition(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
    });
}

ActionPtr splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    // The spline cannot index an empty list; waiting keeps the timing of a surrounding sequence.
    if (points.empty()) return wait(seconds);
    return tween(seconds, [path = std::move(points), tension](Node& node, float t) {
        node.setPosition(pointOnSpline(path, tension, t));
    });
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease) {
    return change(seconds, ease, scaleOf,
                  [scale](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

ActionPtr scaleBy(float seconds, float factor, Ease ease) {
    return scaleBy(seconds, Vec2{factor, factor}, ease);
}

ActionPtr scaleBy(float seconds, Vec2 factor, Ease ease) {
    // The goal is taken from the scale at the start, so repeats compound: factor 2 from scale 1
    // gives 2, then 4.
    return change(seconds, ease, scaleOf, [factor](Node& node, Vec2 from, float t) {
        node.setScale(mix(from, {from.x * factor.x, from.y * factor.y}, t));
    });
}

ActionPtr rotateBy(float seconds, float degrees, Ease ease) {
    // Whole turns are dropped at each start, so that endless spinning keeps its precision.
    return change(seconds, ease, &Node::rotation, [degrees](Node& node, float from, float t) {
        node.setRotation(std::fmod(from, 360.0f) + degrees * t);
    });
}

ActionPtr orbit(float seconds, float startDegrees, float sweepDegrees, float axisDegrees) {
    return tween(seconds, [=](Node& node, float t) { node.setTurn(startDegrees + sweepDegrees * t, axisDegrees); });
}

ActionPtr fadeTo(float seconds, int opacity, Ease ease) {
    return change(seconds, ease, &Node::opacity,
                  [opacity](Node& node, int from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

ActionPtr fadeIn(float seconds, Ease ease) {
    return fadeTo(seconds, 255, ease);
}

ActionPtr fadeOut(float seconds, Ease ease) {
    return fadeTo(seconds, 0, ease);
}

ActionPtr blink(float seconds, int times) {
    return makePtr<Blink>(seconds, times);
}

ActionPtr wait(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

ActionPtr show() {
    return tween(0, [](Node& node, float) { node.setVisible(true); });
}

ActionPtr hide() {
    return tween(0, [](Node& node, float) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    // Removal from a parent stops all the node's actions, this one included, from inside its own
    // callback; later parts of its sequence are not played.
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> function) {
    return tween(0, [callee = std::move(function)](Node&, float) { callee(); });
}

ActionPtr sequence(const std::vector<ActionPtr>& actions) {
    return makePtr<Sequence>(actions, 1);
}

ActionPtr together(const std::vector<ActionPtr>& actions) {
    return makePtr<Together>(actions);
}

ActionPtr repeat(const ActionPtr& action, unsigned times) {
    // A null action leaves a sequence without parts, and 0 times one that ends without starting
    // the action.
    return makePtr<Sequence>(std::vector{action}, times);
}

ActionPtr forever(const ActionPtr& action) {
    return repeat(action, kForever);
}

}  // namespace engine::act
