/*
 * Turns a scrolling list into pages by resting the scroll offset on whole multiples of pageStep().
 * Releases and wheel turns go through turnBy(), which clamps the target, and then turnTo(), which
 * stores the page, starts the scroll and tells the listener if the page changed.
 */
#include "platform/widget/PageView.h"

namespace qf {
namespace {

constexpr double kTurnSeconds = 0.3;
/// A release turns the page when the finger has covered this share of it, or would within the look-ahead.
constexpr double kTurningShare = 1.0 / 3;
constexpr double kLookAheadSeconds = 0.25;

}  // namespace

std::unique_ptr<Node> PageView::cloneSelf() const {
    return std::make_unique<PageView>(*this);
}

std::size_t PageView::currentPage() const {
    // Removing pages can leave page_ past the end, so it is clamped on each read.
    return itemCount() == 0 ? 0 : std::min(page_, itemCount() - 1);
}

void PageView::scrollToPage(std::size_t page) {
    turnTo(page, kTurnSeconds);
}

void PageView::removeAllChildren() {
    ListView::removeAllChildren();
    page_ = 0;
    scrollTo({});
}

void PageView::adopt(std::unique_ptr<Node> page) {
    page->setSize(size());
    ListView::adopt(std::move(page));
}

void PageView::onSizeChanged() {
    for (const auto& page : items()) {
        page->setSize(size());
    }
    ListView::onSizeChanged();
    // The step changed with the size, so the old offset no longer falls on a page.
    jumpToPage(currentPage());
}

Vec2 PageView::pageStep() const {
    return direction() == ScrollDirection::Horizontal ? Vec2{size().width + spacing(), 0}
                                                      : Vec2{0, size().height + spacing()};
}

void PageView::turnTo(std::size_t page, double seconds) {
    if (page >= itemCount()) return;
    const bool turned = page != currentPage();
    page_ = page;
    scrollTo(pageStep() * static_cast<double>(page), seconds);
    if (turned) pageListener_(page);
}

void PageView::turnBy(int pages) {
    if (itemCount() == 0) return scrollTo({}, kTurnSeconds);
    // Signed arithmetic lets page 0 minus 1 clamp to 0 instead of wrapping round.
    const int last = static_cast<int>(itemCount()) - 1;
    scrollToPage(static_cast<std::size_t>(std::clamp(static_cast<int>(currentPage()) + pages, 0, last)));
}

void PageView::onRelease(Vec2 velocity) {
    // With a step of 300 on page 1, offset 360 and velocity 200 give 360 + 50 - 300 = 110, more
    // than 100, so the page turns.
    const Vec2 ahead =
        scrollOffset() + velocity * kLookAheadSeconds - pageStep() * static_cast<double>(currentPage());
    const double travel = ahead.x + ahead.y;
    const bool turns = std::abs(travel) > pageStep().length() * kTurningShare;
    turnBy(turns ? (travel > 0 ? 1 : -1) : 0);
}

bool PageView::onWheel(Vec2 /*point*/, double amount) {
    if (!touchable() || amount == 0) return false;
    // Wheel events during a turn are swallowed, so one spin does not skip through several pages.
    if (wheelPause_.active()) return true;
    wheelPause_ = run(act::delay(kTurnSeconds));
    turnBy(amount < 0 ? 1 : -1);
    return true;
}

}  // namespace qf
