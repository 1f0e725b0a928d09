#pragma once

namespace qf {

/// How a chapter's map sits in its area: its scale, the height of its bottom edge in the area, and the
/// further scale of its ground, around its middle, that has the ground fill the area all the same.
struct MapFit {
    double scale = 1;
    double y = 0;
    double ground = 1;
};

/// A map `drawn` high fills an area `area` high, and a little beyond it at the top and the bottom. On a tall
/// phone that would zoom it in until a few stages filled the screen; there it keeps the zoom of a shorter one
/// and lies in the middle of the area. A map of no height stays as drawn.
[[nodiscard]] MapFit chapterMapFit(double area, double drawn);

}  // namespace qf
