#pragma once

#include <span>
#include <vector>

#include "platform/render/Damage.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace qf {

/// A texture whose pixels a renderer draws from a list of its own, rather than from bitmaps pasted into it:
/// what a subtree looked like, kept so that it can be shown elsewhere for the price of one quad. Only the
/// regions that changed since it was last drawn are drawn again, and it starts transparent, so that what
/// lies under it shows where its list draws nothing.
class CanvasTexture final : public Texture {
public:
    explicit CanvasTexture(PixelSize size) : Texture(size, Bitmap::kRgba) {}

    /// What it is to show, in its own pixels from the bottom left. Compared with what it showed before, so
    /// that only what changed is drawn again.
    [[nodiscard]] DrawList& list() { return list_; }
    [[nodiscard]] const DrawList& list() const { return list_; }
    /// Once the list is complete: finds what changed since it was last compared. Only what of that lies
    /// within `shown`, the part that the frame shows, is to be drawn now, with a strip around it; the rest
    /// waits until the view reaches it, so that what plays beyond the view, or a margin that the view never
    /// reaches, costs nothing.
    void compare(const PixelRect& shown);
    /// Has the whole of it drawn again, as when what it shows has moved within it.
    void forget();

    /// Where its list draws anything, in regions that do not overlap: what the last compare() found.
    [[nodiscard]] std::span<const PixelRect> occupied() const { return occupied_; }

    /// For the renderer: the regions to draw again, which it then takes.
    [[nodiscard]] std::span<const PixelRect> regionsToDraw() const { return regions_; }
    void drawn() { regions_.clear(); }

    /// Goes up each time that what it holds is to change.
    [[nodiscard]] std::uint64_t version() const override { return version_; }

private:
    /// More regions than these are drawn as the whole.
    static constexpr std::size_t kMostRegions = 64;
    /// In pixels: what waits is drawn this far beyond what is shown once it comes into view, so that a
    /// view that moves a few pixels a frame has it drawn in a few wide strips, not a thin one each frame.
    static constexpr int kAhead = 32;
    /// More regions waiting than these wait as the one region around them all.
    static constexpr std::size_t kMostWaiting = 48;

    DrawList list_;
    Damage damage_;
    std::vector<PixelRect> regions_;
    /// What changed beyond the view and is not drawn yet, in regions that do not overlap.
    std::vector<PixelRect> waiting_;
    std::vector<PixelRect> occupied_;
    std::uint64_t version_ = 0;
};

/// What is left of the pieces once the hole is taken out of them, in pieces that do not overlap.
[[nodiscard]] std::vector<PixelRect> without(std::span<const PixelRect> pieces, const PixelRect& hole);

}  // namespace qf
