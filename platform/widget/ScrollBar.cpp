/*
 * Sizes and places a bar to mirror how much of the content is in view and where, and runs its
 * fades.
 */
#include "platform/widget/ScrollBar.h"

namespace qf {
namespace {

constexpr double kInset = 3;
constexpr double kFadeInSeconds = 0.2;
constexpr double kStaySeconds = 1;
constexpr double kFadeOutSeconds = 0.5;

}  // namespace

ScrollBar::ScrollBar() : Image("image/panel/xialatiao_latiao.png") {
    setAnchor(anchors::kBottomLeft);
    setOpacity(0);
}

void ScrollBar::onScrollEvent(Size view, const Rect& content) {
    if (std::exchange(hidden_, false)) {
        stopAllActions();
        // hidden_ turns true before the fade out, so a scroll during it brings the bar back.
        run(act::sequence(act::fadeIn(kFadeInSeconds), act::delay(kStaySeconds),
                          act::call([this] { hidden_ = true; }), act::fadeOut(kFadeOutSeconds)));
    }
    follow(view, content);
}

void ScrollBar::follow(Size view, const Rect& content) {
    const bool scrolls = content.height > view.height;
    // View 400 and content 1000 at y -600 give a bar 160 long at 240, touching the top.
    const double share = scrolls ? view.height / content.height : 1;
    setHeight(view.height * share);
    setPosition({view.width - kInset, scrolls ? -content.y * share : 0});
}

}  // namespace qf
