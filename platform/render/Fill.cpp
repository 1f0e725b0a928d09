/*
 * Estimates how many pixels a draw list fills by summing exact areas, without rasterising
 * anything. fillOf() takes each batch within the areas where it shows, and addFill() adds each
 * triangle's share. For that share, the triangle is cut by the four sides of the region in turn
 * and what remains is measured.
 */
#include "platform/render/Fill.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

constexpr std::size_t kCorners = 3;

struct Point {
    double x = 0;
    double y = 0;
};

/// A triangle that each side of an upright rectangle can cut a corner off: at most seven corners.
struct Clipped {
    std::array<Point, 8> points;
    std::size_t count = 0;

    /// Keeps the part where `depth` is not negative.
    void keep(const auto& depth) {
        Clipped kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Point from = points[i];
            const Point to = points[(i + 1) % count];
            const double start = depth(from);
            const double end = depth(to);
            if (start >= 0 && kept.count < kept.points.size()) kept.points[kept.count++] = from;
            // An edge adds a crossing only when its ends lie on different sides, which also keeps
            // the divisor below from being 0. Depths of 3 and -1 put the crossing at 3 / 4 of the
            // way.
            if ((start < 0) == (end < 0) || kept.count == kept.points.size()) continue;
            const double share = start / (start - end);
            kept.points[kept.count++] = {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
        }
        *this = kept;
    }

    // Sums cross products around the outline, so corners in either direction give the same area,
    // and an outline cut down to nothing gives 0. Corners (0,0), (4,0), (0,2) give 8 / 2 = 4.
    [[nodiscard]] double area() const {
        double twice = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Point from = points[i];
            const Point to = points[(i + 1) % count];
            twice += from.x * to.y - to.x * from.y;
        }
        return std::abs(twice) / 2;
    }
};

}  // namespace

double triangleAreaWithin(const DrawList::Vertex* corners, const PixelRect& region) {
    const double left = region.x;
    const double bottom = region.y;
    const double right = region.x + region.width;
    const double top = region.y + region.height;
    Clipped outline{
        {{{corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}}},
        kCorners};
    const auto inside = [&](const Point& point) {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    };
    // A triangle wholly inside, its border included, needs no cutting and skips the four passes.
    if (!std::all_of(outline.points.begin(), outline.points.begin() + kCorners, inside)) {
        outline.keep([&](const Point& point) { return point.x - left; });
        outline.keep([&](const Point& point) { return right - point.x; });
        outline.keep([&](const Point& point) { return point.y - bottom; });
        outline.keep([&](const Point& point) { return top - point.y; });
    }
    return outline.area();
}

void addFill(FrameCost& cost, const DrawList::Vertex* corners, const PixelRect& region, bool blended) {
    const double pixels = triangleAreaWithin(corners, region);
    cost.pixelsFilled += pixels;
    if (blended) cost.pixelsBlended += pixels;
}

FrameCost fillOf(const DrawList& list, PixelSize viewport) {
    const PixelRect whole{0, 0, viewport.width, viewport.height};
    FrameCost cost{.pixelsCleared = static_cast<double>(viewport.width) * viewport.height};
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        // No value means that the batch is not limited and is counted in the whole viewport; an
        // empty span means that it is hidden, and it adds nothing.
        const auto shown = list.shownWithin(index);
        for (const PixelRect& area : shown ? *shown : std::span{&whole, 1}) {
            // The areas come from the bounds of the vertices, which may reach past the viewport.
            const PixelRect within = intersected(area, whole);
            for (std::size_t first = batch.firstVertex;
                 first + kCorners <= batch.firstVertex + batch.vertexCount; first += kCorners) {
                addFill(cost, &list.vertices()[first], within, batch.blended);
            }
        }
    }
    return cost;
}

}  // namespace qf
