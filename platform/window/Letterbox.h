#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

namespace qf {

/// Where the design screen lies on a surface of any shape: as large as fits, and centred.
class Letterbox {
public:
    Letterbox(Size screen, PixelSize surface);

    /// Pixels to a design unit.
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] const PixelRect& viewport() const { return viewport_; }

    /// The point of the scene at these fractions of the surface, counted from its top left.
    [[nodiscard]] Vec2 toScene(Vec2 fractions) const;
    [[nodiscard]] Vec2 toFractions(Vec2 scenePoint) const;

private:
    PixelSize surface_;
    double scale_;
    PixelRect viewport_;
};

}  // namespace qf
