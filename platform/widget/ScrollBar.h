#pragma once

#include "platform/widget/Image.h"

namespace qf {

/// The bar at a scroll view's right edge. It fades in when the view scrolls, and out again a second later.
class ScrollBar final : public Image {
public:
    ScrollBar();

    /// `content` is where the scrolled content lies in the view.
    void onScrollEvent(Size view, const Rect& content);
    /// Takes the length and the place that the view and the content give it, without showing it.
    void follow(Size view, const Rect& content);

private:
    bool hidden_ = true;
};

}  // namespace qf
