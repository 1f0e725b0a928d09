#pragma once

#include "platform/widget/ListView.h"

namespace qf {

/// A list that shows one child at a time and always comes to rest on one. A child is a page, and is given
/// the size of the view. Pages are counted from 0.
class PageView : public ListView {
public:
    using PageListener = Callback<void(std::size_t)>;

    explicit PageView(ScrollDirection direction = ScrollDirection::Horizontal) : ListView(direction) {}
    PageView(const PageView& other) : ListView(other), page_(other.page_) {}

    [[nodiscard]] std::string_view kind() const override { return "pages"; }

    /// The page in view, or the one that the view is sliding to.
    [[nodiscard]] std::size_t currentPage() const;
    /// Both do nothing past the last page.
    void scrollToPage(std::size_t page);
    void jumpToPage(std::size_t page) { turnTo(page, 0); }

    /// Hears the new page as soon as the view turns to it.
    void setPageListener(PageListener listener) { pageListener_ = std::move(listener); }

    void removeAllChildren() override;
    bool onWheel(Vec2 point, double amount) override;

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void adopt(std::unique_ptr<Node> page) override;
    void onSizeChanged() override;
    void onRelease(Vec2 velocity) override;

private:
    [[nodiscard]] Vec2 pageStep() const;
    void turnTo(std::size_t page, double seconds);
    void turnBy(int pages);

    std::size_t page_ = 0;
    Timer wheelPause_;
    PageListener pageListener_;
};

}  // namespace qf
