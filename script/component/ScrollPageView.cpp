/*
 * Runs a carousel of pages. Added items wait in a queue until reload() moves them onto pages and
 * lays the strip out. The strip's state is the current page's index and that page's live position;
 * every other page is placed whole slots away from it, with its scale taken from its distance to
 * the centre. A touch stops any slide, then either drags the strip and lets it snap on release, or
 * counts as a tap on a cell of the middle page.
 */
#include "script/component/ScrollPageView.h"

#include <ranges>

#include "platform/core/Log.h"
#include "platform/scene/Director.h"

namespace qf {
namespace {

constexpr int kPageTagBase = 1500;
constexpr double kSlideSeconds = 0.3;
constexpr double kMiddleScale = 1.2;
constexpr double kScaleLostAtEdge = 0.5;
constexpr double kSmallestScale = 0.6;

}  // namespace

ScrollPageView::ScrollPageView(const Params& params) : params_(params) {
    const Rect view = params.viewRect.value_or(Rect::of(l_director->screenSize()));
    setPosition(view.origin());
    setSize(view.size());
    setClipping(true);
    // With a widget given, its listener feeds onTouch, and claimsTouch refuses touches so that
    // none is handled twice.
    if (params.wiget) {
        params.wiget->setTouchable(true);
        params.wiget->setTouchListener({this, [this](const Touch& touch) { onTouch(touch); }});
    }
}

// Items and pages

Rect ScrollPageView::cell(int index) const {
    const auto& [left, right, top, bottom] = params_.padding;
    const double width =
        (size().width - left - right - params_.columnSpace * (params_.column - 1)) / params_.column;
    const double height = (size().height - top - bottom - params_.rowSpace * (params_.row - 1)) / params_.row;
    const int column = index % params_.column;
    const int row = index / params_.column;
    // Row 0 is at the top while y grows upwards: with two rows in a height of 400 and no gaps, row
    // 0 starts at y 200 and row 1 at 0.
    return {left + column * (width + params_.columnSpace),
            size().height - top - height - row * (height + params_.rowSpace), width, height};
}

std::unique_ptr<Node> ScrollPageView::newItem() const {
    auto item = std::make_unique<Node>();
    item->setSize(cell(0).size());
    return item;
}

ScrollPageView& ScrollPageView::addItem(std::unique_ptr<Node> item) {
    waitingItems_.push_back(std::move(item));
    return *this;
}

ScrollPageView& ScrollPageView::removeAllItems() {
    waitingItems_.clear();
    pagedItems_.clear();
    for (Node* each : std::exchange(pages_, {})) {
        each->remove();
    }
    return *this;
}

int ScrollPageView::getPageCount() const {
    const int items = static_cast<int>(pagedItems_.size() + waitingItems_.size());
    // Counts waiting items too, so it can exceed builtPages() until the next reload(). Rounds up:
    // 7 items at 3 a page make 3 pages.
    return (items + cellsPerPage() - 1) / cellsPerPage();
}

void ScrollPageView::putOnPage(std::unique_ptr<Node> item) {
    // Counting from the items already placed lets a later reload() go on filling the last page:
    // with 4 cells a page, the seventh item takes cell 2 of page 2.
    const int index = static_cast<int>(pagedItems_.size()) % cellsPerPage();
    if (index == 0) {
        pages_.push_back(&add());
        pages_.back()->setTag(kPageTagBase + builtPages());
    }
    item->setAnchor(anchors::kCenter);
    item->setPosition(cell(index).center());
    pagedItems_.emplace_back(item.get());
    pages_.back()->addChild(std::move(item));
}

ScrollPageView& ScrollPageView::reload(int idx) {
    for (auto& item : std::exchange(waitingItems_, {})) {
        putOnPage(std::move(item));
    }
    // Without pages the clamp below would have an upper bound under its lower one, which
    // std::clamp does not allow.
    if (pages_.empty()) return *this;
    curPageIdx_ = std::clamp(idx, 1, builtPages());
    // A slide still running would move the pages away from the places set next.
    stopPages();
    layOutPages();
    return *this;
}

// Geometry

double ScrollPageView::along(Vec2 vector) const {
    return params_.direction == Direction::Horizontal ? vector.x : vector.y;
}

double ScrollPageView::currentOffset() const {
    return along(page(curPageIdx_).position() - size().center());
}

// Example: in a view 500 long with showCount 2, a slot is 100 and the two scales are 1.2 and 1.0.
// An item 100 long then spans 110, so the result is 100 / 110, about 0.91.
double ScrollPageView::clearingScale(Size item) const {
    const double length = params_.direction == Direction::Horizontal ? item.width : item.height;
    // Half the middle item and half its neighbour, each at its page's scale, fill one slot between centres.
    const double spanned = length * (getPageScale(0) + getPageScale(slot())) / 2;
    return spanned > slot() ? slot() / spanned : 1;
}

Vec2 ScrollPageView::positionAt(double offset) const {
    return size().center() + (params_.direction == Direction::Horizontal ? Vec2{offset, 0} : Vec2{0, offset});
}

double ScrollPageView::getPageScale(double offset) const {
    // Falls from 1.2 at the centre to 0.7 at the view's edge, and stays at 0.6 from further out.
    return std::max(kSmallestScale, kMiddleScale - kScaleLostAtEdge * std::abs(offset) / (viewLength() / 2));
}

auto ScrollPageView::window(int from, int to) const {
    // Example: going from page 2 to page 5 of 9 with showCount 2 gives pages 1 to 7.
    const int first = std::max(std::min(from, to) - params_.showCount, 1);
    const int last = std::min(std::max(from, to) + params_.showCount, builtPages());
    return std::views::iota(first, std::max(first, last + 1));
}

void ScrollPageView::showWindow() {
    for (int idx = 1; idx <= builtPages(); ++idx) {
        // With showCount 2 the middle page gets order 2, its neighbours 1, the next pair 0, and
        // pages beyond are hidden.
        const int order = params_.showCount - std::abs(idx - curPageIdx_);
        page(idx).setVisible(order >= 0);
        if (order >= 0) page(idx).setZOrder(order);
    }
}

void ScrollPageView::place(int idx, double offset) {
    page(idx).setPosition(positionAt(offset));
    page(idx).setScale(getPageScale(offset));
}

void ScrollPageView::slide(int idx, int middle) {
    const double offset = (idx - middle) * slot();
    // Ending the earlier slide first keeps two moves from pulling at one page.
    page(idx).stopAllActions();
    page(idx).run(act::parallel(act::moveTo(kSlideSeconds, positionAt(offset), Ease::Out),
                                act::scaleTo(kSlideSeconds, getPageScale(offset), Ease::Out)));
}

void ScrollPageView::layOutPages() {
    showWindow();
    for (int idx = 1; idx <= builtPages(); ++idx) {
        place(idx, (idx - curPageIdx_) * slot());
    }
}

void ScrollPageView::stopPages() {
    for (Node* each : pages_) {
        each->stopAllActions();
    }
}

// Paging from code

ScrollPageView& ScrollPageView::gotoPage(int pageIdx, bool bSmooth) {
    if (pageIdx < 1 || pageIdx > getPageCount()) return *this;
    if (!bSmooth) return reload(pageIdx);
    // The page is compared first, so that asking for the current page does not raise the flag,
    // which only the end of a slide lowers.
    if (pageIdx != curPageIdx_ && !std::exchange(scrollPageing_, true)) scrollPagePos(pageIdx);
    return *this;
}

void ScrollPageView::scrollPagePos(int pos) {
    for (const int idx : window(curPageIdx_, pos)) {
        page(idx).setVisible(true);
        slide(idx, pos);
    }
    // The timer runs on the carousel, so stopping the pages' actions does not cancel it. The page
    // and the flag are set before the event, so a listener sees the new page and may start another
    // smooth slide.
    after(kSlideSeconds, [this, pos] {
        reload(pos);
        scrollPageing_ = false;
        notifyListener({Event::Name::PageChange});
    });
}

// Touches

ScrollPageView& ScrollPageView::onTouch(Callback<void(const Event&)> listener) {
    touchListener_ = std::move(listener);
    return *this;
}

bool ScrollPageView::claimsTouch(Vec2 point) const {
    return !params_.wiget && ownBounds().contains(point);
}

void ScrollPageView::onTouch(const Touch& touch) {
    if (pages_.empty()) return;
    if (touch.phase == TouchPhase::Began) {
        press(touch.point);
    } else if (touch.phase == TouchPhase::Moved) {
        bDrag_ = true;
        scroll(along(pointFromScene(touch.point) - pointFromScene(touch.previous)));
    } else if (bDrag_) {
        scrollAuto();
    } else {
        tap(touch.point);
    }
}

void ScrollPageView::press(Vec2 scenePoint) {
    if (!sceneBounds().contains(scenePoint)) return log::debug("ScrollPageView - touch didn't in viewRect");
    stopPages();
    bDrag_ = false;
}

bool ScrollPageView::stepToNearerPage() {
    // A positive offset means that the current page lies past the centre, so the page before it is
    // nearer.
    const int offsetSign = currentOffset() > 0 ? 1 : -1;
    const int nearer = curPageIdx_ - offsetSign;
    if (nearer < 1 || nearer > builtPages()) return false;
    curPageIdx_ = nearer;
    return true;
}

void ScrollPageView::scroll(double distance) {
    // Stepping comes before the base is measured, so the strip does not jump: with slots of 100,
    // page 3 at offset 60 hands over to page 2 at -40, and a drag of 5 puts them at 65 and -35.
    const bool past = pastHalfSlot();
    const bool stepped = past && stepToNearerPage();
    if (past) showWindow();
    // Hidden pages follow too, so that each is in its place when it comes into view.
    const double base = currentOffset() + distance;
    for (int idx = 1; idx <= builtPages(); ++idx) {
        place(idx, base + (idx - curPageIdx_) * slot());
    }
    if (stepped) notifyListener({Event::Name::PageChange});
}

void ScrollPageView::scrollAuto() {
    if (currentOffset() == 0) return;
    const bool past = pastHalfSlot();
    if (past) {
        // The nearer page must be current before the slides start, since they take it as their
        // middle.
        stepToNearerPage();
        showWindow();
    }
    for (int idx = 1; idx <= builtPages(); ++idx) {
        slide(idx, curPageIdx_);
    }
    if (past) notifyListener({Event::Name::PageChange});
}

void ScrollPageView::tap(Vec2 scenePoint) {
    // A press may have stopped a slide halfway; the strip then snaps into place at once, before
    // the cells are tested.
    if (currentOffset() != 0) layOutPages();
    const Vec2 point = pointFromScene(scenePoint) - size().center();
    for (int index = 0; index < cellsPerPage(); ++index) {
        if (!cell(index).contains(point)) continue;
        // Items are numbered on across pages: cell 1 of page 3, with 4 cells a page, is position
        // 9, reported as item 10.
        const int position = (curPageIdx_ - 1) * cellsPerPage() + index;
        Node* item = position < std::ssize(pagedItems_)
                         ? pagedItems_[static_cast<std::size_t>(position)].get()
                         : nullptr;
        return notifyListener({.name = Event::Name::Clicked, .item = item, .itemIdx = position + 1});
    }
}

void ScrollPageView::notifyListener(Event event) {
    event.pageView = this;
    event.pageIdx = curPageIdx_;
    touchListener_(event);
}

}  // namespace qf
