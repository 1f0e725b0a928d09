#include "platform/render/Canvas.h"

namespace qf {

void CanvasTexture::compare() {
    const PixelSize whole = size();
    const auto changed = damage_.compare(list_, whole);
    const auto occupied = damage_.occupied();
    occupied_.assign(occupied.begin(), occupied.end());
    if (changed.empty()) return;
    ++version_;
    regions_.insert(regions_.end(), changed.begin(), changed.end());
    // Left undrawn frame after frame, as when the lists are built but not shown, they would pile up.
    if (regions_.size() > kMostRegions) regions_.assign(1, PixelRect{0, 0, whole.width, whole.height});
}

void CanvasTexture::forget() {
    damage_.forget();
}

std::vector<PixelRect> without(std::span<const PixelRect> pieces, const PixelRect& hole) {
    std::vector<PixelRect> left;
    for (const PixelRect& piece : pieces) {
        const PixelRect common = intersected(piece, hole);
        if (common.empty()) {
            left.push_back(piece);
            continue;
        }
        addAround(piece, common, left);
    }
    return left;
}

}  // namespace qf
