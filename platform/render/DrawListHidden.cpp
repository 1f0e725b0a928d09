#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/DrawList.h"

namespace qf {
namespace {

constexpr std::size_t kCorners = 3;
/// A batch of more triangles than this is drawn within one area at most: each area is a draw call of its
/// own, which sets up all of the batch's triangles again.
constexpr std::size_t kFewTriangles = 64;
/// The areas that a batch of few triangles may be drawn within.
constexpr std::size_t kMostAreas = 4;
/// The opaque quads that hide what lies under them, the largest kept.
constexpr std::size_t kMostCovers = 16;

int areaOf(const PixelRect& rect) {
    return rect.width * rect.height;
}

/// The pixels that the triangles may touch.
PixelRect boundsOf(std::span<const DrawList::Vertex> vertices) {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    for (const DrawList::Vertex& vertex : vertices) {
        left = std::min(left, vertex.x);
        bottom = std::min(bottom, vertex.y);
        right = std::max(right, vertex.x);
        top = std::max(top, vertex.y);
    }
    if (vertices.empty()) return {};
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(bottom));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(top)) - y};
}

/// Takes the cover out of the pieces, unless that leaves more than `most` of them. Whether it did.
bool takeOut(std::vector<PixelRect>& pieces, const PixelRect& cover, std::size_t most,
             std::vector<PixelRect>& left) {
    left.clear();
    bool changed = false;
    for (const PixelRect& piece : pieces) {
        const PixelRect hidden = intersected(piece, cover);
        if (hidden.empty()) {
            left.push_back(piece);
            continue;
        }
        changed = true;
        addAround(piece, hidden, left);
    }
    if (!changed || left.size() > most) return false;
    pieces.swap(left);
    return true;
}

}  // namespace

std::optional<std::span<const PixelRect>> DrawList::shownWithin(std::size_t batch) const {
    if (batch >= shownOfBatch_.size() || !shownOfBatch_[batch].limited) return {};
    const Shown& shown = shownOfBatch_[batch];
    return std::span{shown_}.subspan(shown.first, shown.count);
}

void DrawList::findHidden() {
    shownOfBatch_.assign(batches_.size(), {});
    shown_.clear();
    covered_.clear();
    hiding_.clear();
    // The batch of each cover, as regroup() left its triangles. Regrouped, a triangle keeps its place
    // after all that it overlaps, so what lies under a cover's pixels in the batches before the one of its
    // first triangle was drawn before it.
    const std::vector<std::uint32_t>& batchOf = regrouping_.batchOfTriangle;
    for (Cover& cover : covers_) {
        cover.batch = 0;
        auto first = std::numeric_limits<std::uint32_t>::max();
        for (std::uint32_t triangle = cover.firstTriangle; triangle < cover.firstTriangle + cover.triangles;
             ++triangle) {
            const auto batch =
                triangle < batchOf.size()
                    ? batchOf[triangle]
                    : static_cast<std::uint32_t>(
                          std::ranges::upper_bound(batches_, triangle * kCorners, {}, &Batch::firstVertex) -
                          batches_.begin() - 1);
            cover.batch = std::max(cover.batch, batch);
            first = std::min(first, batch);
        }
        hiding_.push_back({cover.pixels, first});
    }
    std::ranges::sort(hiding_, {}, &Hiding::batch);
    std::ranges::sort(covers_, std::greater{}, &Cover::batch);

    // From the last batch back, with the covers of those drawn after each.
    auto next = covers_.begin();
    for (std::size_t index = batches_.size(); index-- > 0;) {
        const Batch& batch = batches_[index];
        if (!covered_.empty()) {
            const auto corners = std::span{vertices_}.subspan(batch.firstVertex, batch.vertexCount);
            pieces_.assign(1, boundsOf(corners));
            const std::size_t most = corners.size() / kCorners <= kFewTriangles ? kMostAreas : 1;
            const bool empty = pieces_.front().empty();
            if (empty) pieces_.clear();
            bool limited = empty;
            for (const PixelRect& cover : covered_) {
                if (pieces_.empty()) break;
                limited = takeOut(pieces_, cover, most, left_) || limited;
            }
            if (limited) {
                shownOfBatch_[index] = {static_cast<std::uint32_t>(shown_.size()),
                                        static_cast<std::uint32_t>(pieces_.size()), true};
                shown_.insert(shown_.end(), pieces_.begin(), pieces_.end());
            }
        }
        bool added = false;
        for (; next != covers_.end() && next->batch == index; ++next) {
            covered_.push_back(next->pixels);
            added = true;
        }
        if (!added) continue;
        std::ranges::sort(covered_, std::greater{}, areaOf);
        if (covered_.size() > kMostCovers) covered_.resize(kMostCovers);
    }
}

}  // namespace qf
