/*
 * Does the rectangle and transform arithmetic that is too long for the header. A transform is a 3
 * by 3 matrix with the columns (a, b, px), (c, d, py) and (tx, ty, pw).
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // would otherwise be -10 wide.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::placement(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    // With y up, the minus on b makes the turn clockwise: 90 degrees take (1, 0) to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Transform Transform::operator*(const Transform& inner) const {
    // Order matters: a move by 10 times a scale of 2 takes x = 1 to 12, while the reverse product
    // takes it to 22.
    return {.a = a * inner.a + c * inner.b + tx * inner.px,
            .b = b * inner.a + d * inner.b + ty * inner.px,
            .c = a * inner.c + c * inner.d + tx * inner.py,
            .d = b * inner.c + d * inner.d + ty * inner.py,
            .tx = a * inner.tx + c * inner.ty + tx * inner.pw,
            .ty = b * inner.tx + d * inner.ty + ty * inner.pw,
            .px = px * inner.a + py * inner.b + pw * inner.px,
            .py = px * inner.c + py * inner.d + pw * inner.py,
            .pw = px * inner.tx + py * inner.ty + pw * inner.pw};
}

Vec2 Transform::apply(Vec2 point) const {
    return Vec2{a * point.x + c * point.y + tx, b * point.x + d * point.y + ty} / (px * point.x + py * point.y + pw);
}

Rect Transform::apply(const Rect& rect) const {
    // After a turn any corner can be the outermost, so all four are mapped.
    const Vec2 corners[] = {apply(rect.origin()), apply(Vec2{rect.right(), rect.y}), apply(Vec2{rect.x, rect.top()}),
                            apply(Vec2{rect.right(), rect.top()})};
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    // For a scale of 2 and a move by 10 in x, the determinant is 4 and the result has a = 0.5 and
    // tx = -5, which takes 12 back to 1.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
