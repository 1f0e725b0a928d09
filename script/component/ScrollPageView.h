#pragma once

#include "platform/widget/Widget.h"

namespace qf {

/// A carousel: a strip of pages that the player drags to pick one. The middle page is the largest and lies on
/// top, and the strip snaps to it on release. Pages and items are counted from 1.
class ScrollPageView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    struct Padding {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    struct Params {
        /// In the parent's space; the whole screen unless given.
        std::optional<Rect> viewRect;
        /// Cells on a page.
        int column = 1;
        int row = 1;
        double columnSpace = 0;
        double rowSpace = 0;
        Padding padding;
        /// Pages shown on each side of the middle one.
        int showCount = 2;
        Direction direction = Direction::Horizontal;
        /// Takes the touches in the carousel's place; its touch listener is replaced.
        Widget* wiget = nullptr;
    };

    struct Event {
        enum class Name { PageChange, Clicked };

        Name name;
        ScrollPageView* pageView = nullptr;
        int pageIdx = 0;
        /// For Clicked; the item is null when the cell is empty.
        Node* item = nullptr;
        int itemIdx = 0;
    };

    explicit ScrollPageView(const Params& params);

    [[nodiscard]] std::string_view kind() const override { return "carousel"; }

    /// An empty node of a cell's size, for content that is centred on its origin.
    [[nodiscard]] std::unique_ptr<Node> newItem() const;
    /// The item shows from the next reload().
    ScrollPageView& addItem(std::unique_ptr<Node> item);
    ScrollPageView& removeAllItems();
    ScrollPageView& onTouch(Callback<void(const Event&)> listener);

    /// Puts every item on its page and lays the pages out around `idx`, or the nearest page. Sends no event.
    ScrollPageView& reload(int idx = 1);
    /// Does nothing for a page that is not there, nor smoothly while an earlier smooth call is under way.
    ScrollPageView& gotoPage(int pageIdx, bool bSmooth = false);
    /// Slides to a page, which becomes the current one, with a PageChange, only on arrival.
    void scrollPagePos(int pos);

    /// The largest scale, up to 1, at which an item of this size on the middle page stays clear of the items
    /// on its neighbours.
    [[nodiscard]] double clearingScale(Size item) const;

    [[nodiscard]] int getPageCount() const;
    [[nodiscard]] int getCurPageIdx() const { return curPageIdx_; }

    [[nodiscard]] bool claimsTouch(Vec2 point) const override;
    void onTouch(const Touch& touch) override;

private:
    [[nodiscard]] int builtPages() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] Node& page(int idx) const { return *pages_[static_cast<std::size_t>(idx - 1)]; }
    [[nodiscard]] int cellsPerPage() const { return params_.column * params_.row; }
    /// A page's cell, counted from 0 row by row, in the page's space.
    [[nodiscard]] Rect cell(int index) const;
    void putOnPage(std::unique_ptr<Node> item);

    // A page's offset is its distance from the view's centre along the strip.
    [[nodiscard]] double along(Vec2 vector) const;
    [[nodiscard]] double viewLength() const { return along(size().at(anchors::kTopRight)); }
    [[nodiscard]] double slot() const { return viewLength() / (2 * params_.showCount + 1); }
    [[nodiscard]] double currentOffset() const;
    [[nodiscard]] Vec2 positionAt(double offset) const;
    [[nodiscard]] double getPageScale(double offset) const;

    /// The pages that show while the strip is anywhere from one page to another.
    [[nodiscard]] auto window(int from, int to) const;
    void showWindow();
    void place(int idx, double offset);
    void slide(int idx, int middle);
    void layOutPages();
    void stopPages();

    void press(Vec2 scenePoint);
    void scroll(double distance);
    void scrollAuto();
    void tap(Vec2 scenePoint);
    /// Makes the neighbour current once it is nearer the centre; false when there is none.
    bool stepToNearerPage();
    [[nodiscard]] bool pastHalfSlot() const { return std::abs(currentOffset()) > slot() / 2; }
    void notifyListener(Event event);

    Params params_;
    std::vector<std::unique_ptr<Node>> waitingItems_;
    std::vector<Weak<Node>> pagedItems_;
    std::vector<Node*> pages_;
    int curPageIdx_ = 1;
    bool bDrag_ = false;
    bool scrollPageing_ = false;
    Callback<void(const Event&)> touchListener_;
};

}  // namespace qf
