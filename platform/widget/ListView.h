#pragma once

#include "platform/widget/ScrollView.h"

namespace qf {

/// Where a row narrower than its list lies: at the left (or the top of a sideways list), middle or far side.
enum class ListAlignment { Start, Center, End };

/// Lines its children up as rows, from the top or from the left. Any node can be a row: addChild() appends
/// it, and it gets a slot of its unscaled size, hidden or not. When rows come, go or change size, the list is
/// laid out once before the next frame, and only the rows that move are placed again: a row added at the end
/// places that row alone, as the content keeps room below what shows for the rows to come. Rows out of view
/// cost nothing to draw or touch.
class ListView : public ScrollView {
public:
    using ItemListener = Callback<void(std::size_t)>;

    explicit ListView(ScrollDirection direction = ScrollDirection::Vertical);
    ListView(const ListView& other);

    [[nodiscard]] std::string_view kind() const override { return "list"; }

    [[nodiscard]] std::span<const std::unique_ptr<Node>> items() const { return content().children(); }
    [[nodiscard]] std::size_t itemCount() const { return items().size(); }
    /// Counted from 0; null past the end.
    [[nodiscard]] Node* item(std::size_t index) const;

    /// An index past the end appends.
    template <class Row>
    Row& insertItem(std::unique_ptr<Row> row, std::size_t index) {
        Row& inserted = *row;
        insertContent(std::move(row), index);
        return inserted;
    }
    /// Does nothing past the end.
    void removeItem(std::size_t index);

    /// The gap between two rows.
    [[nodiscard]] double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    /// The gap before the first row and after the last.
    void setPadding(double padding);
    void setAlignment(ListAlignment alignment);

    /// Lays the rows out now, for a caller that is about to read their positions.
    void refreshView();

    /// How many times a row has been put in its place since the list was made.
    [[nodiscard]] std::size_t placements() const { return placements_; }

    /// Hears the index of a tapped row, even if a widget in the row takes the tap too.
    void setItemListener(ItemListener listener) { itemListener_ = std::move(listener); }

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override { onContentChanged(); }
    void onContentChanged() override;
    void onContentChildChanged(const Node& child) override;
    void layOut() override;
    [[nodiscard]] std::span<const std::unique_ptr<Node>> contentIn(const Rect& area) const override;
    void onTap(Vec2 scenePoint) override;

private:
    [[nodiscard]] bool sideways() const { return direction() == ScrollDirection::Horizontal; }
    /// How many rows start before a point of the content.
    [[nodiscard]] std::size_t rowsBefore(Vec2 point) const;
    [[nodiscard]] double lengthOf(const Node& row) const {
        return sideways() ? row.size().width : row.size().height;
    }
    /// Where a row that came, went or changed its size is, or was when the rows were last placed.
    [[nodiscard]] std::optional<std::size_t> indexOf(const Node& row) const;
    /// What of the content's size the places depend on.
    [[nodiscard]] Size placingFrame() const;
    void markStale();
    void place(std::size_t index);

    double spacing_ = 0;
    double padding_ = 0;
    ListAlignment alignment_ = ListAlignment::Start;
    /// Each row's distance from the top or left end.
    std::vector<double> starts_;
    /// The rows as they were placed, as long as `starts_`.
    std::vector<const Node*> placed_;
    /// Rows from this one on are to be placed again.
    std::size_t firstStale_ = 0;
    Size placedIn_;
    std::size_t placements_ = 0;
    bool stale_ = false;
    ItemListener itemListener_;
};

}  // namespace qf
