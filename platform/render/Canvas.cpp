/*
 * Decides which regions of a canvas to draw again now and which can wait until they come into
 * view. compare() adds the changes found by damage_ to waiting_, then moves what the view reaches
 * into regions_ and raises version_ if there was any. What stays in waiting_ carries over to later
 * calls.
 */
#include "platform/render/Canvas.h"

namespace qf {

void CanvasTexture::compare(const PixelRect& shown) {
    const PixelSize whole = size();
    const auto changed = damage_.compare(list_, whole);
    const auto occupied = damage_.occupied();
    occupied_.assign(occupied.begin(), occupied.end());
    for (const PixelRect& region : changed) {
        std::vector<PixelRect> fresh{region};
        // Cutting away what already waits keeps the waiting regions from overlapping, so no pixel
        // is queued twice.
        for (const PixelRect& known : waiting_)
            fresh = without(fresh, known);
        waiting_.insert(waiting_.end(), fresh.begin(), fresh.end());
    }
    if (waiting_.size() > kMostWaiting) {
        PixelRect around = waiting_.front();
        for (const PixelRect& region : waiting_)
            around = united(around, region);
        // One rectangle around them all may cover unchanged pixels, but it keeps the list short.
        waiting_.assign(1, around);
    }
    // What the view reaches now is drawn, with a strip around it; the rest waits.
    const PixelRect near{shown.x - kAhead, shown.y - kAhead, shown.width + 2 * kAhead,
                         shown.height + 2 * kAhead};
    std::vector<PixelRect> later;
    const std::size_t before = regions_.size();
    for (const PixelRect& region : waiting_) {
        // Tested against the view itself, not the strip: a region that touches only the strip goes
        // on waiting.
        if (intersected(region, shown).empty()) {
            later.push_back(region);
            continue;
        }
        const PixelRect now = intersected(region, near);
        regions_.push_back(now);
        if (now != region) addAround(region, now, later);
    }
    waiting_.swap(later);
    if (regions_.size() == before) return;
    ++version_;
    // Left undrawn frame after frame, as when the lists are built but not shown, they would pile up.
    if (regions_.size() > kMostRegions) regions_.assign(1, PixelRect{0, 0, whole.width, whole.height});
}

void CanvasTexture::forget() {
    damage_.forget();
    waiting_.clear();
}

std::vector<PixelRect> without(std::span<const PixelRect> pieces, const PixelRect& hole) {
    std::vector<PixelRect> left;
    for (const PixelRect& piece : pieces) {
        const PixelRect common = intersected(piece, hole);
        if (common.empty()) {
            left.push_back(piece);
            continue;
        }
        // addAround() needs a hole that lies within the piece, hence the common part. A piece
        // covered completely adds nothing.
        addAround(piece, common, left);
    }
    return left;
}

}  // namespace qf
