/*
 * Fits the screen into the surface at one uniform scale, and converts between surface fractions,
 * with y down, and scene points, with y up.
 */
#include "platform/window/Letterbox.h"

namespace qf {

Letterbox::Letterbox(Size screen, PixelSize surface)
    : surface_{std::max(surface.width, 1), std::max(surface.height, 1)},
      scale_(std::min(surface_.width / screen.width, surface_.height / screen.height)) {
    const auto width = static_cast<int>(std::lround(screen.width * scale_));
    const auto height = static_cast<int>(std::lround(screen.height * scale_));
    // A 640 by 960 screen on a 1000 by 960 surface gets scale 1 and bars of 180 pixels left and
    // right.
    viewport_ = {(surface_.width - width) / 2, (surface_.height - height) / 2, width, height};
}

Vec2 Letterbox::toScene(Vec2 fractions) const {
    return Vec2{fractions.x * surface_.width - viewport_.x,
                (1 - fractions.y) * surface_.height - viewport_.y} /
           scale_;
}

Vec2 Letterbox::toFractions(Vec2 scenePoint) const {
    return {(scenePoint.x * scale_ + viewport_.x) / surface_.width,
            1 - (scenePoint.y * scale_ + viewport_.y) / surface_.height};
}

}  // namespace qf
