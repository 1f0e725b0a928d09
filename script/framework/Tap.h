#pragma once

#include "platform/widget/Widget.h"

namespace qf {

/// Has `onTap` called when a press is released on the widget, which must be touchable. A press that moved
/// more than a few times was a drag, and is no tap.
void bindTap(Widget& widget, Callback<void()> onTap);

/// The same for a handler that needs to know where in the scene the press was released.
void bindTapPoint(Widget& widget, Callback<void(Vec2)> onTap);

/// Like bindTap, with a member function of `target`, or a lambda, that takes the widget or nothing.
template <class Target, class Kind, class Handler>
void bindEventCallBack(Target* target, Kind* widget, Handler handler) {
    if (!widget) return;
    bindTap(*widget,
            {target, [target, widget, handler]() mutable { callAsDeclared(target, handler, *widget); }});
}

/// The same for one of a numbered series of widgets that share a handler, such as `Box_2_3` or the third of
/// a row of tabs: the member `handler` of `target` is called with the widget's numbers, `(2, 3)` or `(3)`,
/// each as the type that the handler takes, so that a tab can stand for a value of an enum.
template <class Target, class Kind, class Owner, class... Parameters, class... Numbers>
void bindSeriesTap(Target* target, Kind* widget, void (Owner::*handler)(Parameters...), Numbers... numbers) {
    static_assert(sizeof...(Parameters) == sizeof...(Numbers), "the handler takes another count of numbers");
    if (!widget) return;
    bindTap(*widget, {target, [target, handler, numbers...] {
                          (target->*handler)(static_cast<Parameters>(numbers)...);
                      }});
}

/// Has `handler` called for one phase of a press that began on the widget. To hear every phase, set the
/// widget's touch listener instead.
void bindTouchPhase(Widget& widget, TouchPhase phase, Callback<void()> handler);

/// The dimming panel "Panel_black" that a transparent background lays below `layer`, or null.
[[nodiscard]] Widget* findBackground(const Node& layer);

}  // namespace qf
