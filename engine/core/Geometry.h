#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// Design units; x runs right and y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Layout code mixes whole numbers and floats.
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W wide, H high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    // The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
    Rect intersection(const Rect& other) const;
};

// Straight (not premultiplied) colour.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

// Maps (x, y) to (a x + c y + tx, b x + d y + ty) / (px x + py y + pw). The divisor is 1 except in a perspective turn.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float px = 0, py = 0, pw = 1;

    static Transform translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }
    // Scales, then turns clockwise, then moves.
    static Transform placement(Vec2 position, float degrees, Vec2 scale);

    // `inner` applies first.
    Transform operator*(const Transform& inner) const;
    Vec2 apply(Vec2 point) const;
    // The upright box round the mapped rectangle.
    Rect apply(const Rect& rect) const;
    // Ignores perspective. A collapsed transform maps everything to NaN, which no rectangle contains.
    Transform inverse() const;
    bool isUpright() const { return b == 0 && c == 0 && px == 0 && py == 0; }
};

}  // namespace engine
