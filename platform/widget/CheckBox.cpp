/*
 * Flips a mark over a box when a touch ends: react() changes the state and hands the new one to
 * the listener, and draw() adds the mark by that state.
 */
#include "platform/widget/CheckBox.h"

#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {
namespace {

constexpr double kPressedScale = 0.9;

}  // namespace

CheckBox::CheckBox(std::string_view box, std::string_view mark) {
    setAnchor(anchors::kCenter);
    setTouchable(true);
    setImages(box, mark);
}

// The listener is left out, so a clone reports to nobody until it gets its own.
CheckBox::CheckBox(const CheckBox& other)
    : Widget(other), box_(other.box_), mark_(other.mark_), checked_(other.checked_) {}

std::unique_ptr<Node> CheckBox::cloneSelf() const {
    return std::make_unique<CheckBox>(*this);
}

void CheckBox::setImages(std::string_view box, std::string_view mark) {
    change(box_, &l_assets->picture(box));
    change(mark_, &l_assets->picture(mark));
    if (size() == Size{}) setSize(box_->size());
}

void CheckBox::react(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    setChecked(!checked_);
    listener_(checked_);
}

void CheckBox::draw(DrawList& list, const DrawState& state) {
    const double scale = pressed() ? kPressedScale : 1;
    // Both pictures share this area, so the mark is drawn at the box's size, whatever its own.
    const Rect area = Rect::around(size().center(), size() * scale);
    list.picture(*box_, area, state.toScene, {state.color});
    if (checked_) list.picture(*mark_, area, state.toScene, {state.color});
}

}  // namespace qf
