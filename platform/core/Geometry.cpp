/*
 * Builds affine maps from a position, scale, turn and pivot, finds the bounds of mapped
 * rectangles, and inverts maps.
 */
#include "platform/core/Geometry.h"

namespace qf {

Affine Affine::place(Vec2 position, Vec2 scale, double degrees, Vec2 pivot) {
    Affine map{.a = scale.x, .d = scale.y};
    if (degrees != 0) {
        const double radians = degrees * kRadiansPerDegree;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        // At 90 degrees and scale 1, (1, 0) goes to (0, -1), which is clockwise with y up.
        map = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    }
    // The translation is still zero here, so this subtracts only the scaled and turned pivot.
    const Vec2 origin = position - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Rect Affine::apply(const Rect& rect) const {
    // Absolute values keep the extent positive under flips and turns: 4 by 2 turned 90 degrees
    // becomes 2 by 4.
    const Size extent{std::abs(a) * rect.width + std::abs(c) * rect.height,
                      std::abs(b) * rect.width + std::abs(d) * rect.height};
    return Rect::around(apply(rect.center()), extent);
}

Affine Affine::inverted() const {
    constexpr double kFarAway = 1e12;
    const double determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace qf
