#pragma once

#include <span>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace qf {

class Texture;

/// Finds what a frame changes on the screen. The screen is cut into tiles, and each tile into a fingerprint
/// of all that is drawn over it, in order; where a fingerprint differs from the last frame's, the tile is to
/// be drawn again. So a quad that moves damages where it was and where it is, and one that plays off screen,
/// hidden, or under an opaque quad damages nothing.
class Damage {
public:
    /// In pixels. The still screens' glints and glows change a few pixels here and there: tiles of 32 drew
    /// a fifth more than these, and the software renderer's filling is most of what a frame costs.
    static constexpr int kTile = 16;

    /// The regions of the viewport, in its pixels from the bottom left, that differ from the last frame
    /// compared: none when the frame looks the same, and the whole viewport when there was no such frame
    /// or it had another size.
    [[nodiscard]] std::span<const PixelRect> compare(const DrawList& frame, PixelSize viewport);

    /// Has the next frame compared count as new all over.
    void forget() {
        fingerprints_.clear();
        shown_.clear();
    }

    /// The most frames back that `regionsSince` remembers.
    static constexpr int kOldestAge = 4;
    /// What to draw again on a buffer that last held the frame shown `age` frames before the one last
    /// compared, which is itself shown once it differs from the one before it: the regions that differ
    /// between the two, which is the union of what changed in between. The whole viewport for an age of 0
    /// (a buffer of unknown contents), or one older than remembered. Age 1 gives `regions()`.
    [[nodiscard]] std::span<const PixelRect> regionsSince(int age);

    /// The regions of the tiles that anything of the frame last compared is drawn over, joined.
    [[nodiscard]] std::span<const PixelRect> occupied();

    /// The share of tiles that the last comparison found changed.
    [[nodiscard]] double changedShare() const { return changedShare_; }
    [[nodiscard]] std::span<const PixelRect> regions() const { return regions_; }
    /// The share of the viewport that its regions cover.
    [[nodiscard]] double regionShare() const;

private:
    struct Seen {
        Weak<Texture> texture;
        std::uint64_t id = 0;
    };

    /// What a batch gives its fingerprints beyond its vertices.
    struct Drawn {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::uint64_t material = 0;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    /// Tiles, inclusive.
    struct Cover {
        int firstColumn = 0;
        int firstRow = 0;
        int lastColumn = 0;
        int lastRow = 0;
    };

    /// The whole tiles that the upright quad made of these two triangles covers; nothing for others.
    [[nodiscard]] std::optional<Cover> coverOf(const DrawList::Vertex* corners) const;
    /// An identity that no texture made later can share, even at the same address.
    std::uint64_t idOf(Texture* texture);
    /// Whether the frame is the last one compared again, to the byte: all that its fingerprints are made
    /// of. A moving layer's canvas is given the same list frame after frame, which costs a comparison
    /// then instead of its fingerprints. Otherwise it keeps what the frame is made of for the next.
    bool repeatsLast(const DrawList& frame);
    void fingerprint(const DrawList& frame);
    /// Into `regions`: the tiles where `last` differs from this frame's fingerprints, joined.
    std::size_t collectRegions(const std::vector<std::uint64_t>& last, std::vector<PixelRect>& regions);

    PixelSize viewport_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> fingerprints_;
    std::vector<std::uint64_t> last_;
    std::vector<Seen> textures_;
    /// The batches of the frame being compared, and the vertices, batches and hiding of the last one.
    std::vector<Drawn> drawn_;
    std::vector<Drawn> lastDrawn_;
    std::vector<DrawList::Vertex> lastVertices_;
    std::vector<DrawList::Hiding> lastHiding_;
    std::uint64_t nextId_ = 1;
    std::vector<PixelRect> regions_;
    std::vector<std::uint64_t> blank_;
    std::vector<PixelRect> occupied_;
    /// The fingerprints of the frames shown before the last one compared, the latest first.
    std::vector<std::vector<std::uint64_t>> shown_;
    std::vector<PixelRect> sinceRegions_;
    std::vector<std::size_t> belowRuns_;
    std::vector<std::size_t> hereRuns_;
    double changedShare_ = 0;
};

}  // namespace qf
