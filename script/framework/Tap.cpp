/*
 * Tells taps from drags by counting the moves of a press. The bind functions all end in
 * listenFor(), which sets one touch listener on the widget and calls the handler in the phase
 * asked for.
 */
#include "script/framework/Tap.h"

#include "platform/device/Device.h"

namespace qf {
namespace {

int mostMovesInATap() {
    constexpr int kWithAMouse = 5;
    constexpr int kWithAFinger = 6;
    return l_device->platform() == Platform::Desktop ? kWithAMouse : kWithAFinger;
}

void listenFor(Widget& widget, TouchPhase phase, std::function<void(Vec2)> handler) {
    // `moves` is empty while no press is under way, so phases without a Began before them are
    // ignored.
    auto listener = [phase, handler = std::move(handler),
                     moves = std::optional<int>{}](const Touch& touch) mutable {
        if (touch.phase == TouchPhase::Began) moves = 0;
        if (!moves || touch.phase == TouchPhase::Cancelled) return;
        if (touch.phase == TouchPhase::Moved) ++*moves;
        // Reading the count also ends the press. With a finger, six moves still make a tap and a
        // seventh makes a drag.
        if (touch.phase == TouchPhase::Ended && *std::exchange(moves, std::nullopt) > mostMovesInATap())
            return;
        if (touch.phase == phase) handler(touch.point);
    };
    widget.setTouchListener({&widget, std::move(listener)});
}

}  // namespace

void bindTap(Widget& widget, Callback<void()> onTap) {
    bindTouchPhase(widget, TouchPhase::Ended, std::move(onTap));
}

void bindTapPoint(Widget& widget, Callback<void(Vec2)> onTap) {
    listenFor(widget, TouchPhase::Ended, std::move(onTap));
}

void bindTouchPhase(Widget& widget, TouchPhase phase, Callback<void()> handler) {
    listenFor(widget, phase, [handler = std::move(handler)](Vec2) { handler(); });
}

Widget* findBackground(const Node& layer) {
    for (const auto& child : layer.children()) {
        if (child->name() == "Panel_black")
            if (auto* widget = dynamic_cast<Widget*>(child.get())) return widget;
        // A match that is no Widget is still searched for one inside it.
        if (Widget* found = findBackground(*child)) return found;
    }
    return nullptr;
}

}  // namespace qf
