/*
 * Computes vector lengths, rectangle overlaps, and the inverse and upright box of a transform.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that are apart get a size of 0, not a negative one: spans 0..10 and 20..30 give
    // left 20 and width 0.
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {0, 0, 0, 0, kFar, kFar};
    }
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values make the extents add up whatever the rotation or mirroring: a quarter turn
    // (a 0, b 1, c -1, d 0) makes a 4 by 2 box 2 by 4.
    const Size size(std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height));
    return {center - size.half(), size};
}

}  // namespace engine
