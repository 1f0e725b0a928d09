#pragma once

#include <span>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace qf {

/// What a frame costs a renderer beyond its corners: draw calls, and the pixels that its triangles fill, as
/// their area within the regions drawn. A pixel under three triangles counts three times; clearing counts
/// apart.
struct FrameCost {
    std::size_t drawCalls = 0;
    double pixelsFilled = 0;
    /// Of those, the ones mixed with what lies under them.
    double pixelsBlended = 0;
    double pixelsCleared = 0;
    /// Shader programs that the draw had to build first.
    std::size_t programsBuilt = 0;
    /// Texels taken to the graphics card, pasted into textures.
    double texelsSent = 0;
};

/// The area of the triangle within the region, in pixels.
[[nodiscard]] double triangleAreaWithin(const DrawList::Vertex* corners, const PixelRect& region);

/// Adds the triangle's pixels within the region to the cost.
void addFill(FrameCost& cost, const DrawList::Vertex* corners, const PixelRect& region, bool blended);

/// The pixels that the whole list fills in a viewport of this size, as a frame drawn whole does; no draw
/// calls, which only a renderer knows.
[[nodiscard]] FrameCost fillOf(const DrawList& list, PixelSize viewport);

}  // namespace qf
