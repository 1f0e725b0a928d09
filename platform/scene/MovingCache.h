#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

namespace qf {

class CanvasTexture;
class DrawList;
class Node;
struct DrawState;

/// Draws a subtree that moves on screen through a canvas of its own (Node::setCachedWhileMoving): the
/// subtree is drawn into it as it lies in its own space, and only the tiles where that changes are drawn
/// again, once the view reaches them, while the canvas is shown where the subtree now lies, on the nearest
/// whole pixel; what plays on its own, as an animation does, is drawn over it each frame instead, with what
/// lies over that, so that the canvas changes only where what stands still does. The canvas covers the view
/// and a margin around it, and is placed again when the view reaches its edge; it goes once the subtree has
/// rested for a while.
class MovingCache {
public:
    MovingCache();
    ~MovingCache();
    MovingCache(const MovingCache&) = delete;
    MovingCache& operator=(const MovingCache&) = delete;

    /// In pixels, beyond the view on every side.
    static constexpr int kMargin = 64;
    /// Frames in a row that the node must have moved in before it is drawn through the canvas.
    static constexpr int kMovingFrames = 2;
    /// Frames at rest after which the canvas goes.
    static constexpr int kRestingFrames = 30;
    /// What plays is drawn over the canvas each frame while, with what lies over it, it covers no more
    /// than this share of it; beyond, it is drawn into the canvas again where it changes, as the rest.
    static constexpr double kMostPlayingShare = 0.25;

    /// False when the subtree is to be drawn as usual in this frame: at rest, or out of view.
    bool render(Node& node, DrawList& list, const DrawState& state);

private:
    /// Places the canvas around the view; false when nothing of the subtree is in view.
    bool place(Node& node, const PixelRect& view, const Affine& toPixels, double scale);
    /// The covers of the canvas's list, made not to overlap.
    void findOpaque();

    std::unique_ptr<CanvasTexture> canvas_;
    /// What plays on its own in the subtree, drawn over the canvas each frame rather than into it.
    std::unique_ptr<DrawList> playing_;
    /// Once the canvas is placed, its first frame decides whether what plays is drawn over it.
    std::optional<bool> playingOver_;
    /// The map from the subtree's scene to pixels in the last frame drawn, and whether there was one.
    Affine last_;
    std::uint64_t lastFrame_ = 0;
    bool seen_ = false;
    int resting_ = 0;
    int moving_ = 0;
    /// The map into the canvas's pixels: the subtree's own, with the move fixed where it was placed.
    Affine toCanvas_;
    double pixelScale_ = 0;
    /// What the subtree covers, in the canvas's pixels.
    PixelRect reach_;
    PixelSize view_;
    std::vector<PixelRect> opaque_;
};

}  // namespace qf
