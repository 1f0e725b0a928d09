/*
 * Splits a frame's triangles in two and gathers them into fewer batches, while triangles that
 * overlap keep their drawing order. takePlaying() moves what plays, and what may lie over it, into
 * a second list that belongs on top of this one; regroup() then lets a triangle join an earlier
 * batch as far as those it overlaps allow. Both judge overlap by a coarse grid and share the
 * working memory regrouping_. takePlaying() has to come first, since playing_ and covers_ count in
 * the order before regroup(), which does not update them.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/DrawList.h"

namespace qf {
namespace {

/// A frame with no more draw calls than this is not worth the sorting.
constexpr std::size_t kFewBatches = 16;
/// In design units. Triangles that touch the same cell count as overlapping.
constexpr double kCellSide = 16;
constexpr std::size_t kCorners = 3;

/// For each cell of the screen, the last batch that draws in it.
class Coverage {
public:
    Coverage(std::vector<std::uint32_t>& cells, Size screen, double pixelScale)
        : cells_(cells),
          cellsPerPixel_(static_cast<float>(1 / (kCellSide * pixelScale))),
          columns_(static_cast<int>(screen.width / kCellSide) + 1),
          rows_(static_cast<int>(screen.height / kCellSide) + 1) {
        // 0 stands both for an untouched cell and for batch 0. In regroup() that does no harm, as
        // either lets a triangle search from the first batch.
        cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    }

    /// Calls `visit` with each cell of the upright box around the triangle.
    void forEachCell(const DrawList::Vertex* corners, auto visit) {
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
        const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        const int firstColumn = cellAt(left, columns_);
        const int lastColumn = cellAt(right, columns_);
        const int lastRow = cellAt(top, rows_);
        for (int row = cellAt(bottom, rows_); row <= lastRow; ++row) {
            const auto line = cells_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
            // `visit` is copied for each row, so what it gathers has to be captured by reference.
            std::for_each(line + firstColumn, line + lastColumn + 1, visit);
        }
    }

private:
    [[nodiscard]] int cellAt(float pixel, int count) const {
        const float cell = pixel * cellsPerPixel_;
        // Clamped while still a float, so that a far-off coordinate cannot overflow the int. What
        // lies past the screen counts in the border cells: of 51 cells, 60.5 gives 50 and -3 gives
        // 0.
        return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count - 1))) : 0;
    }

    std::vector<std::uint32_t>& cells_;
    float cellsPerPixel_;
    int columns_;
    int rows_;
};

/// The first batch from `earliest` on that has room for the textures and blends alike, added if there is
/// none. `wanted` holds the textures, the blending and what the triangle uses.
std::uint32_t join(std::vector<DrawList::Batch>& batches, std::uint32_t earliest,
                   const DrawList::Batch& wanted) {
    const auto fits = [](const Texture* held, const Texture* needed) {
        return !held || !needed || held == needed;
    };
    // No batch before `earliest` is tried, as the triangle would then be drawn under one that it
    // has to cover. `earliest` itself will do, since regroup() keeps the old order within a batch.
    std::uint32_t index = earliest;
    while (index < batches.size() &&
           !(batches[index].blended == wanted.blended && fits(batches[index].pictures, wanted.pictures) &&
             fits(batches[index].glyphs, wanted.glyphs))) {
        ++index;
    }
    if (index == batches.size()) batches.push_back({.blended = wanted.blended});
    DrawList::Batch& batch = batches[index];
    if (wanted.pictures) batch.pictures = wanted.pictures;
    if (wanted.glyphs) batch.glyphs = wanted.glyphs;
    batch.uses |= wanted.uses;
    batch.vertexCount += kCorners;
    return index;
}

}  // namespace

// When it gives false, this list's triangles and batches are as they were, but `over` has been
// reset all the same.
bool DrawList::takePlaying(DrawList& over, double mostShare) {
    over.reset(clips_.front());
    over.setPixelScale(pixelScale_);
    if (playing_.empty()) return false;
    constexpr std::uint32_t kMoved = std::numeric_limits<std::uint32_t>::max();
    // The second member holds new triangle numbers here but batch numbers after regroup(), so
    // regroup() has to run again before findHidden() reads it.
    auto& [cells, newIndex, kept, keptBatches] = regrouping_;
    newIndex.clear();
    // Which triangles go, in order: what plays, and what touches a cell that a triangle gone touches, as it
    // may lie over it.
    Coverage touched{cells, clips_.front().size(), pixelScale_};
    double movedPixels = 0;
    std::uint32_t keptTriangles = 0;
    auto playing = playing_.begin();
    for (std::size_t first = 0; first < vertices_.size(); first += kCorners) {
        while (playing != playing_.end() && playing->end <= first)
            ++playing;
        const Vertex* corners = &vertices_[first];
        bool moves = playing != playing_.end() && playing->begin <= first;
        if (!moves)
            touched.forEachCell(corners, [&moves](std::uint32_t cell) { moves = moves || cell != 0; });
        if (!moves) {
            newIndex.push_back(keptTriangles++);
            continue;
        }
        // The marks work forward only: a later triangle on these cells goes too and marks its own,
        // while an earlier one may stay, as it is drawn below anyway.
        touched.forEachCell(corners, [](std::uint32_t& cell) { cell = 1; });
        movedPixels += std::abs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                                (corners[2].x - corners[0].x) * (corners[1].y - corners[0].y)) /
                       2;
        newIndex.push_back(kMoved);
    }
    if (keptTriangles == newIndex.size() || movedPixels > mostShare * viewPixels()) return false;

    kept.clear();
    keptBatches.clear();
    for (const Batch& batch : batches_) {
        // Each part of a batch goes on as a batch of the same textures and blending.
        std::size_t keptPart = kMoved;
        std::size_t overPart = kMoved;
        const auto add = [&batch](std::vector<Batch>& batches, std::vector<Vertex>& vertices,
                                  std::size_t& part, const Vertex* corners) {
            // kMoved means here that no part is begun yet, so a batch that stays or goes whole
            // leaves no empty batch on the other side.
            if (part == kMoved) {
                part = batches.size();
                batches.push_back({.pictures = batch.pictures,
                                   .glyphs = batch.glyphs,
                                   .firstVertex = vertices.size(),
                                   .uses = batch.uses,
                                   .blended = batch.blended});
            }
            vertices.insert(vertices.end(), corners, corners + kCorners);
            batches[part].vertexCount += kCorners;
        };
        for (std::size_t first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount;
             first += kCorners) {
            if (newIndex[first / kCorners] == kMoved) {
                add(over.batches_, over.vertices_, overPart, &vertices_[first]);
            } else {
                add(keptBatches, kept, keptPart, &vertices_[first]);
            }
        }
    }
    vertices_.swap(kept);
    batches_.swap(keptBatches);
    // An opaque quad that went hides nothing here any more.
    std::erase_if(covers_, [&](Cover& cover) {
        const auto first = newIndex.begin() + cover.firstTriangle;
        if (std::find(first, first + cover.triangles, kMoved) != first + cover.triangles) return true;
        // Triangles that stay keep their order, so the cover is still one unbroken run and its
        // first number is enough: 3 and 4 renumbered as 1 and 2 give 1.
        cover.firstTriangle = *first;
        return false;
    });
    return true;
}

void DrawList::regroup() {
    if (batches_.size() <= kFewBatches) {
        // While this is empty, findHidden() looks up a triangle's batch by firstVertex; numbers
        // left from an earlier frame would mislead it.
        regrouping_.batchOfTriangle.clear();
        return;
    }
    auto& [cells, batchOfTriangle, oldVertices, oldBatches] = regrouping_;
    oldBatches.swap(batches_);
    batches_.clear();
    batchOfTriangle.clear();

    Coverage coverage{cells, clips_.front().size(), pixelScale_};
    for (const Batch& old : oldBatches) {
        for (std::size_t first = old.firstVertex; first < old.firstVertex + old.vertexCount;
             first += kCorners) {
            const Vertex* corners = &vertices_[first];
            std::uint32_t earliest = 0;
            coverage.forEachCell(corners, [&](std::uint32_t cell) { earliest = std::max(earliest, cell); });
            const Mix& mix = corners->mix;
            // A texture that the triangle itself does not use is left out, so that it cannot keep
            // the triangle from a batch with another texture.
            const std::uint32_t batch = join(batches_, earliest,
                                             {.pictures = mix.picture != 0 ? old.pictures : nullptr,
                                              .glyphs = mix.glyph != 0 ? old.glyphs : nullptr,
                                              .uses = usesOf(mix),
                                              .blended = old.blended});
            coverage.forEachCell(corners, [batch](std::uint32_t& cell) { cell = batch; });
            batchOfTriangle.push_back(batch);
        }
    }

    // Counts of 6, 3 and 9 corners give first vertices 0, 6 and 9. Each count then restarts from
    // 0, to mark where the batch's next triangle goes.
    std::size_t next = 0;
    for (Batch& batch : batches_) {
        batch.firstVertex = next;
        next += std::exchange(batch.vertexCount, 0);
    }
    oldVertices.swap(vertices_);
    vertices_.resize(oldVertices.size());
    // Going in the old order keeps overlapping triangles of one batch in order. The index fits
    // oldVertices only while the old batches lie end to end from vertex 0.
    for (std::size_t triangle = 0; triangle < batchOfTriangle.size(); ++triangle) {
        Batch& batch = batches_[batchOfTriangle[triangle]];
        std::copy_n(&oldVertices[triangle * kCorners], kCorners,
                    &vertices_[batch.firstVertex + batch.vertexCount]);
        batch.vertexCount += kCorners;
    }
}

}  // namespace qf
