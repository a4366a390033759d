/*
 * Builds straight-line motions out of engine moves, waits and sequences. The simple ones wrap a
 * single moveTo, while create_AutoMotion_withTime chains two accelerated ramps around a constant
 * cruise. Nothing here keeps state, and the checks come before the divisions, so a zero time or
 * speed there ends as null rather than as an infinite duration or rate.
 */
#include "ZYLILE/actions/GameAction_Helper.h"

#include "engine/scene/Actions.h"

using engine::ActionPtr;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr float kNegligible = 0.001f;  // As a time or as a speed.

}  // namespace

ActionPtr GameAction_Helper::create_ConstSpeedMotion_withTime(Vec2 /*from*/, Vec2 to, float seconds) {
    return act::moveTo(seconds, to);
}

ActionPtr GameAction_Helper::create_ConstSpeedMotion_withVelocity(Vec2 from, Vec2 to, float speed) {
    // A way of 200 units at a speed of 100 takes 2 seconds. A zero or negative speed is turned
    // away before the division.
    return speed > kNegligible ? act::moveTo((to - from).length() / speed, to) : ActionPtr();
}

ActionPtr GameAction_Helper::create_ConstSpeedMotion_withTime(Vec2 /*from*/, const std::vector<Vec2>& points,
                                                              const std::vector<float>& times,
                                                              const std::vector<float>& waits) {
    // The loop indexes all three lists with the same i, so they must match in length.
    if (points.empty() || times.size() != points.size() || waits.size() != points.size()) return {};
    std::vector<ActionPtr> steps;
    for (size_t i = 0; i < points.size(); ++i) {
        if (waits[i] > kNegligible) steps.push_back(act::wait(waits[i]));
        steps.push_back(act::moveTo(times[i], points[i]));
    }
    return act::sequence(steps);
}

ActionPtr GameAction_Helper::create_AcceleratedMotion_withTime(Vec2 from, Vec2 to, float seconds, float startSpeed) {
    if (seconds <= kNegligible) return {};
    // May be 0 or negative; the ease still ends on the target.
    const float rate = ((to - from).length() / seconds / seconds - startSpeed / seconds) / 2;
    return act::moveTo(seconds, to, engine::ease::in(rate));
}

ActionPtr GameAction_Helper::create_AutoMotion_withTime(Vec2 from, Vec2 to, float speedUp, float cruise,
                                                        float slowDown) {
    // Written as a negation so that NaN is refused too.
    if (!(speedUp > 0 && cruise >= 0 && slowDown > 0)) return {};
    const Vec2 way = to - from;
    // The two ramps average half the cruising speed.
    const float secondsAtFullSpeed = (speedUp + slowDown) / 2 + cruise;
    // With times of 1, 2 and 1 over a way of 300 units the divisor is 3: the cruise covers 100
    // units a second, from 50 to 250.
    const Vec2 cruiseStart = from + way * (speedUp / 2 / secondsAtFullSpeed);
    const Vec2 cruiseEnd = from + way * ((speedUp / 2 + cruise) / secondsAtFullSpeed);
    return act::sequence({
        create_AcceleratedMotion_withTime(from, cruiseStart, speedUp, 0),
        cruise > 0 ? act::moveTo(cruise, cruiseEnd) : ActionPtr(),
        create_AcceleratedMotion_withTime(cruiseEnd, to, slowDown, way.length() / secondsAtFullSpeed),
    });
}
