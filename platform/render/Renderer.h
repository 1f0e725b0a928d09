#pragma once

#include <memory>
#include <span>

#include "platform/render/Bitmap.h"
#include "platform/render/Fill.h"

namespace qf {

class DrawList;

/// Puts draw lists on a surface. It takes the pixels out of their textures, so no other can draw those.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Clears the surface to black and draws the list in `viewport`, which counts from the bottom left.
    virtual void draw(const DrawList& list, const PixelRect& viewport) = 0;
    /// Clears and draws only the regions, in pixels of the viewport, and leaves the rest of the last frame,
    /// which must still be on the surface.
    virtual void redraw(const DrawList& list, const PixelRect& viewport,
                        std::span<const PixelRect> regions) = 0;

    /// What was drawn last.
    [[nodiscard]] virtual Bitmap readPixels(PixelSize size) = 0;
    /// What the last draw or redraw cost.
    [[nodiscard]] virtual const FrameCost& lastCost() const = 0;
};

/// Draws with the OpenGL ES 2 context that is current, and which must stay so. Null when its shaders fail.
[[nodiscard]] std::unique_ptr<Renderer> makeGlesRenderer();

}  // namespace qf
