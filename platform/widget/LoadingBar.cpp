/*
 * Keeps a percentage and draws that share of a picture over an optional track. Drawing measures
 * the filled length from the left, or from the right when reversed, and tip() and percentAt()
 * convert between a percentage and an x by the same rule.
 */
#include "platform/widget/LoadingBar.h"

#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {

LoadingBar::LoadingBar(std::string_view image) {
    setAnchor(anchors::kCenter);
    setImage(image);
}

std::unique_ptr<Node> LoadingBar::cloneSelf() const {
    return std::make_unique<LoadingBar>(*this);
}

void LoadingBar::setImage(std::string_view path) {
    change(fill_, &l_assets->picture(path));
    if (size() == Size{}) setSize(fill_->size());
}

void LoadingBar::setTrackImage(std::string_view path) {
    change(track_, &l_assets->picture(path));
}

void LoadingBar::setPercent(double percent) {
    // NaN fails the comparison and so ends up as 0, which std::min alone would not ensure.
    change(percent_, percent > 0 ? std::min(percent, kFull) : 0);
}

double LoadingBar::tip() const {
    return size().width * (reversed_ ? kFull - percent_ : percent_) / kFull;
}

double LoadingBar::percentAt(double x) const {
    const double fromLeft = x / size().width * kFull;
    return reversed_ ? kFull - fromLeft : fromLeft;
}

Rect LoadingBar::areaOf(double length) const {
    return {reversed_ ? size().width - length : 0, 0, length, size().height};
}

void LoadingBar::draw(DrawList& list, const DrawState& state) {
    if (track_) list.picture(*track_, Rect::of(size()), state.toScene, {state.color});
    if (percent_ == 0) return;

    const double filled = size().width * percent_ / kFull;
    const double ends = fill_->insets().left + fill_->insets().right;
    // A nine-slice never gets narrower than its two ends. With ends of 15 each and 20 filled, it
    // is drawn 30 long and clipped to 20.
    const double drawn = fill_->sliced() ? std::max(filled, ends) : size().width;
    const bool cut = drawn > filled;
    if (cut) list.pushClip(state.toScene.apply(areaOf(filled)));
    list.picture(*fill_, areaOf(drawn), state.toScene, {state.color});
    if (cut) list.popClip();
}

}  // namespace qf
