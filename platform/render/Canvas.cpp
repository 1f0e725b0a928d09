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
        const int right = piece.x + piece.width;
        const int top = piece.y + piece.height;
        const int commonRight = common.x + common.width;
        const int commonTop = common.y + common.height;
        for (const PixelRect& side : {PixelRect{piece.x, piece.y, piece.width, common.y - piece.y},
                                      PixelRect{piece.x, commonTop, piece.width, top - commonTop},
                                      PixelRect{piece.x, common.y, common.x - piece.x, common.height},
                                      PixelRect{commonRight, common.y, right - commonRight, common.height}}) {
            if (!side.empty()) left.push_back(side);
        }
    }
    return left;
}

}  // namespace qf
