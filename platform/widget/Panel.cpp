/*
 * Draws a colour, faded or even, and then a picture over it, both across the whole panel and
 * tinted by the inherited draw state.
 */
#include "platform/widget/Panel.h"

#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {

Panel::Panel(Size size, std::optional<Color> color) : color_(color) {
    setSize(size);
}

std::unique_ptr<Node> Panel::cloneSelf() const {
    return std::make_unique<Panel>(*this);
}

void Panel::setBackgroundImage(std::string_view path) {
    // Only a pointer is kept, so the picture must stay alive in l_assets while the panel can draw
    // it.
    change(picture_, &l_assets->picture(path));
}

void Panel::draw(DrawList& list, const DrawState& state) {
    if (color_ && !fade_.empty()) {
        list.fade(Rect::of(size()), state.toScene, {state.color * *color_}, fade_);
    } else if (color_) {
        list.fill(Rect::of(size()), state.toScene, {state.color * *color_});
    }
    if (picture_) list.picture(*picture_, Rect::of(size()), state.toScene, {state.color});
}

}  // namespace qf
