/*
 * Bends a tween's progress along the chosen curve. The ends are settled first, so the formulas
 * only see values between 0 and 1.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float powerInOut(float t, float rate) {
    // The second half mirrors the first: at rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
}

float backOut(float t) {
    const float left = t - 1;
    // The cubic passes the target and comes back: 0.5 already gives about 1.09.
    return 1 + left * left * ((kBackOvershoot + 1) * left + kBackOvershoot);
}

}  // namespace

float Ease::operator()(float progress) const {
    const float t = progress;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A rate or period that is not positive has no finite curve, so it moves evenly.
    const bool sound = parameter > 0;
    switch (curve) {
        case Curve::Linear: return t;
        case Curve::PowerIn: return sound ? std::pow(t, parameter) : t;
        case Curve::PowerOut: return sound ? 1 - std::pow(1 - t, parameter) : t;
        case Curve::PowerInOut: return sound ? powerInOut(t, parameter) : t;
        case Curve::SineIn: return 1 - std::cos(t * kPi / 2);
        case Curve::SineOut: return std::sin(t * kPi / 2);
        case Curve::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        // The swing has shrunk to about a thousandth by the end, so the jump to exactly 1 is tiny.
        case Curve::ElasticOut: return sound ? 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / parameter) : t;
        case Curve::BackOut: return backOut(t);
    }
    return t;
}

}  // namespace engine
