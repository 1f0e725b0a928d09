#include "platform/scene/MovingCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

namespace qf {
namespace {

/// Opaque pieces beyond these are drawn blended, as the rest of the canvas is.
constexpr std::size_t kMostOpaquePieces = 24;

bool sameShape(const Affine& one, const Affine& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d;
}

/// The whole pixels that the area touches.
PixelRect outward(const Rect& area) {
    const int left = static_cast<int>(std::floor(area.x));
    const int bottom = static_cast<int>(std::floor(area.y));
    return {left, bottom, static_cast<int>(std::ceil(area.right())) - left,
            static_cast<int>(std::ceil(area.top())) - bottom};
}

Rect scaled(const Rect& area, double scale) {
    return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

bool inside(const PixelRect& part, const PixelRect& whole) {
    return part.empty() || intersected(part, whole) == part;
}

}  // namespace

MovingCache::MovingCache() : playing_(std::make_unique<DrawList>()) {}
MovingCache::~MovingCache() = default;

bool MovingCache::render(Node& node, DrawList& list, const DrawState& state) {
    const double scale = list.pixelScale();
    const Affine toPixels = Affine{.a = scale, .d = scale} * state.toScene;
    // Moved since the frame before: a screen drawn now and then, as a picture is taken, may find the node
    // elsewhere each time and yet at rest. Drawn twice in one frame, it keeps the frame's count.
    const std::uint64_t frame = l_director->framesEnded();
    if (!seen_ || frame != lastFrame_) {
        const bool moved = seen_ && frame == lastFrame_ + 1 && sameShape(toPixels, last_) &&
                           (toPixels.tx != last_.tx || toPixels.ty != last_.ty);
        moving_ = moved ? moving_ + 1 : 0;
    }
    last_ = toPixels;
    lastFrame_ = frame;
    seen_ = true;
    // A node that is placed once, as a screen lays itself out, is not worth drawing twice.
    if (moving_ < kMovingFrames || list.textScale() != 1) {
        if (canvas_ && ++resting_ > kRestingFrames) canvas_.reset();
        return false;
    }
    resting_ = 0;

    const PixelRect view = outward(scaled(list.clip(), scale));
    if (view.empty()) return false;
    // Where the canvas lies now, to the nearest whole pixel.
    const auto offset = [&] {
        return PixelRect{static_cast<int>(std::lround(toPixels.tx - toCanvas_.tx)),
                         static_cast<int>(std::lround(toPixels.ty - toCanvas_.ty)), 0, 0};
    };
    PixelRect at = offset();
    const auto shown = [&] {
        return intersected(PixelRect{view.x - at.x, view.y - at.y, view.width, view.height}, reach_);
    };
    const bool placed = canvas_ && sameShape(toPixels, toCanvas_) && pixelScale_ == scale &&
                        view_.width == view.width && view_.height == view.height &&
                        inside(shown(), {0, 0, canvas_->size().width, canvas_->size().height});
    if (!placed) {
        if (!place(node, view, toPixels, scale)) return false;
        at = offset();
    }

    DrawList& drawn = canvas_->list();
    const PixelSize size = canvas_->size();
    drawn.reset({0, 0, size.width / scale, size.height / scale});
    drawn.setPixelScale(scale);
    const Affine toScene = Affine{.a = 1 / scale, .d = 1 / scale} * toCanvas_;
    node.drawWithChildren(drawn, {toScene, state.color});
    // Kept for the whole of a placing: a canvas that took what plays in one frame and not in the next
    // would be drawn again wherever it plays.
    if (!playingOver_) {
        playingOver_ = drawn.takePlaying(*playing_, kMostPlayingShare);
    } else if (*playingOver_) {
        drawn.takePlaying(*playing_, std::numeric_limits<double>::infinity());
    } else {
        playing_->reset(drawn.clip());
    }
    drawn.regroup();
    drawn.findHidden();
    // What the frame shows of the canvas, and a pixel around it.
    canvas_->compare({view.x - at.x - 1, view.y - at.y - 1, view.width + 2, view.height + 2});
    findOpaque();
    list.canvas(*canvas_, {at.x, at.y, size.width, size.height}, opaque_);
    list.overlay(*playing_, at);
    // Shown on the nearest whole pixel, it is not yet what the node looks like at rest: the next frame is
    // drawn even when nothing moves in it, and so as usual.
    l_director->invalidate();
    return true;
}

bool MovingCache::place(Node& node, const PixelRect& view, const Affine& toPixels, double scale) {
    const PixelRect reach = outward(scaled(node.sceneBoundsWithChildren(), scale));
    const PixelRect around{view.x - kMargin, view.y - kMargin, view.width + 2 * kMargin,
                           view.height + 2 * kMargin};
    const PixelRect window = intersected(around, reach);
    if (window.empty()) return false;
    // A canvas that holds the window is kept while it is no larger than the view and its margins: one made
    // anew at each size, as the view passes along a layer whose edge shows, cost a texture each time, and
    // the driver may hold on to the old one for a while. A new one takes a margin more than it needs.
    const PixelSize held = canvas_ ? canvas_->size() : PixelSize{};
    if (canvas_ && held.width >= window.width && held.height >= window.height && held.width <= around.width &&
        held.height <= around.height) {
        canvas_->forget();
    } else {
        canvas_ =
            std::make_unique<CanvasTexture>(PixelSize{std::min(window.width + kMargin, around.width),
                                                      std::min(window.height + kMargin, around.height)});
    }
    playingOver_.reset();
    toCanvas_ = toPixels;
    toCanvas_.tx -= window.x;
    toCanvas_.ty -= window.y;
    reach_ = {reach.x - window.x, reach.y - window.y, reach.width, reach.height};
    pixelScale_ = scale;
    view_ = {view.width, view.height};
    return true;
}

void MovingCache::findOpaque() {
    opaque_.clear();
    const PixelRect whole{0, 0, canvas_->size().width, canvas_->size().height};
    std::vector<PixelRect> pieces;
    for (const PixelRect& cover : canvas_->list().coveredPixels()) {
        pieces.assign(1, intersected(cover, whole));
        for (const PixelRect& earlier : opaque_)
            pieces = without(pieces, earlier);
        for (const PixelRect& piece : pieces) {
            if (!piece.empty()) opaque_.push_back(piece);
        }
        if (opaque_.size() > kMostOpaquePieces) return opaque_.clear();
    }
}

}  // namespace qf
