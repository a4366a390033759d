#pragma once

namespace engine {

// Reshapes a tween's progress. Every ease starts at 0 and ends at 1, whatever its parameter.
struct Ease {
    enum class Curve { Linear, PowerIn, PowerOut, PowerInOut, SineIn, SineOut, SineInOut, ElasticOut, BackOut };

    Curve curve = Curve::Linear;
    float parameter = 0;

    float operator()(float progress) const;
};

namespace ease {
inline constexpr Ease sineIn{Ease::Curve::SineIn};
inline constexpr Ease sineOut{Ease::Curve::SineOut};
inline constexpr Ease sineInOut{Ease::Curve::SineInOut};
inline constexpr Ease backOut{Ease::Curve::BackOut};

constexpr Ease in(float rate) {
    return {Ease::Curve::PowerIn, rate};
}
constexpr Ease out(float rate) {
    return {Ease::Curve::PowerOut, rate};
}
constexpr Ease inOut(float rate) {
    return {Ease::Curve::PowerInOut, rate};
}
constexpr Ease elasticOut(float period) {
    return {Ease::Curve::ElasticOut, period};
}
}  // namespace ease

}  // namespace engine
