#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

// Makers of actions; the time in seconds always comes first.
//   panel->run(act::sequence({act::scaleTo(1.5f, 0.9f, ease::elasticOut(0.16f)), act::call([this] { onShown(); })}));
namespace engine::act {

ActionPtr moveTo(float seconds, Vec2 position, Ease ease = {});
// Adds to whatever else moves the node meanwhile.
ActionPtr moveBy(float seconds, Vec2 offset, Ease ease = {});
// A cubic curve from where the node stands. All points are in the parent's space.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease = {});
// A cardinal spline through the points, with the same time for each stretch.
ActionPtr splineThrough(float seconds, std::vector<Vec2> points, float tension = 0);

ActionPtr scaleTo(float seconds, float scale, Ease ease = {});
ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease = {});
ActionPtr scaleBy(float seconds, float factor, Ease ease = {});
ActionPtr scaleBy(float seconds, Vec2 factor, Ease ease = {});

// Degrees, clockwise.
ActionPtr rotateBy(float seconds, float degrees, Ease ease = {});
// The view orbits the node, so that it seems to turn in depth; see Node::setTurn.
ActionPtr orbit(float seconds, float startDegrees, float sweepDegrees, float axisDegrees = 0);

// All fades start from the opacity the node has.
ActionPtr fadeTo(float seconds, int opacity, Ease ease = {});
ActionPtr fadeIn(float seconds, Ease ease = {});
ActionPtr fadeOut(float seconds, Ease ease = {});
// Leaves the node as visible as it found it.
ActionPtr blink(float seconds, int times);

ActionPtr wait(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
ActionPtr call(std::function<void()> function);
// Calls the function every frame with the progress.
ActionPtr tween(float seconds, std::function<void(Node&, float progress)> function, Ease ease = {});

// Null actions are left out.
ActionPtr sequence(const std::vector<ActionPtr>& actions);
ActionPtr together(const std::vector<ActionPtr>& actions);
ActionPtr repeat(const ActionPtr& action, unsigned times);
ActionPtr forever(const ActionPtr& action);

}  // namespace engine::act
