#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// Design units, with the origin at the bottom left and y pointing up. Doubles throughout, so that
// positions stay exact at the far end of the world map.
namespace qf {

inline constexpr double kFullTurn = 360;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct Vec2 {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// Anchor points, as fractions of a node's size.
namespace anchors {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchors

struct Size {
    double width = 0;
    double height = 0;

    /// The point at the given fractions of the width and the height.
    [[nodiscard]] constexpr Vec2 at(Vec2 anchor) const { return {width * anchor.x, height * anchor.y}; }
    [[nodiscard]] constexpr Vec2 center() const { return at(anchors::kCenter); }

    friend constexpr Size operator*(Size size, double factor) {
        return {size.width * factor, size.height * factor};
    }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect of(Size size, Vec2 origin = {}) {
        return {origin.x, origin.y, size.width, size.height};
    }
    [[nodiscard]] static constexpr Rect around(Vec2 center, Size size) {
        return of(size, center - size.center());
    }
    [[nodiscard]] static constexpr Rect fromEdges(double left, double bottom, double right, double top) {
        return {left, bottom, std::max(right - left, 0.0), std::max(top - bottom, 0.0)};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 center() const { return origin() + size().center(); }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    [[nodiscard]] constexpr Rect intersected(const Rect& other) const {
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(top(), other.top()));
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(top(), other.top()));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise by `degrees`, both about `pivot`, which ends up at `position`.
    [[nodiscard]] static Affine place(Vec2 position, Vec2 scale, double degrees, Vec2 pivot);

    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the mapped one.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    /// A map that flattens the plane has no inverse; the result then sends every point far away.
    [[nodiscard]] Affine inverted() const;

    /// `inner` first, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// An opaque colour from 0xRRGGBB.
    [[nodiscard]] static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }
    [[nodiscard]] constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// With its alpha multiplied by a share from 0 to 1.
    [[nodiscard]] Color faded(double share) const {
        return withAlpha(share > 0 ? static_cast<std::uint8_t>(std::lround(a * std::min(share, 1.0))) : 0);
    }

    /// One colour seen through another.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace qf
