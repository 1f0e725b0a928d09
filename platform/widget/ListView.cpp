#include "platform/widget/ListView.h"

#include <limits>

namespace qf {
namespace {

double shareOfSlack(ListAlignment alignment) {
    if (alignment == ListAlignment::Center) return 0.5;
    return alignment == ListAlignment::End ? 1 : 0;
}

}  // namespace

ListView::ListView(ScrollDirection direction) : ScrollView(direction) {
    setBounces(true);
}

ListView::ListView(const ListView& other)
    : ScrollView(other), spacing_(other.spacing_), padding_(other.padding_), alignment_(other.alignment_) {}

std::unique_ptr<Node> ListView::cloneSelf() const {
    return std::make_unique<ListView>(*this);
}

Node* ListView::item(std::size_t index) const {
    return index < itemCount() ? items()[index].get() : nullptr;
}

void ListView::removeItem(std::size_t index) {
    if (Node* row = item(index)) row->remove();
}

void ListView::setSpacing(double spacing) {
    spacing_ = spacing;
    onContentChanged();
}

void ListView::setPadding(double padding) {
    padding_ = padding;
    onContentChanged();
}

void ListView::setAlignment(ListAlignment alignment) {
    alignment_ = alignment;
    onContentChanged();
}

void ListView::onContentChanged() {
    firstStale_ = 0;
    markStale();
}

void ListView::onContentChildChanged(const Node& child) {
    if (const auto index = indexOf(child)) firstStale_ = std::min(firstStale_, *index);
    markStale();
}

void ListView::markStale() {
    stale_ = true;
    requestLayout();
}

std::optional<std::size_t> ListView::indexOf(const Node& row) const {
    // A row still in the list is looked for from the back, where rows are added. One that went is not
    // among them, and looking there for each row that removeAllChildren() takes would cost as many steps
    // as rows are left, for each of them.
    if (row.parent() == &content()) {
        const auto rows = items();
        for (std::size_t i = rows.size(); i-- > 0;) {
            if (rows[i].get() == &row) return i;
        }
        return std::nullopt;
    }
    // A row that went: only one among those placed before the first stale row moves the rest.
    for (std::size_t i = std::min(firstStale_, placed_.size()); i-- > 0;) {
        if (placed_[i] == &row) return i;
    }
    return std::nullopt;
}

void ListView::layOut() {
    if (stale_) refreshView();
}

void ListView::refreshView() {
    stale_ = false;
    const std::size_t kept = std::min({firstStale_, placed_.size(), itemCount()});
    firstStale_ = std::numeric_limits<std::size_t>::max();
    starts_.resize(kept);
    placed_.resize(kept);
    double length = kept == 0 ? padding_ : starts_.back() + lengthOf(*items()[kept - 1]);
    for (std::size_t i = kept; i < itemCount(); ++i) {
        if (i > 0) length += spacing_;
        starts_.push_back(length);
        placed_.push_back(items()[i].get());
        length += lengthOf(*items()[i]);
    }
    length += padding_;

    // Rows lie from the top of the content, so it grows by as much again as it must, lest every row move
    // each time that one is added.
    if (!sideways() && length > content().size().height) reserveHeight(2 * length);
    setInnerSize(sideways() ? Size{length, 0} : Size{0, length});
    const bool frameChanged = std::exchange(placedIn_, placingFrame()) != placedIn_;
    for (std::size_t i = frameChanged ? 0 : kept; i < starts_.size(); ++i) {
        place(i);
    }
}

Size ListView::placingFrame() const {
    const Size inner = content().size();
    return sideways() ? Size{0, inner.height} : inner;
}

void ListView::place(std::size_t index) {
    Node& row = *items()[index];
    const double start = starts_[index];
    const Size inner = content().size();
    const Size slot = row.size();
    const double share = shareOfSlack(alignment_);
    const Vec2 corner = sideways()
                            ? Vec2{start, (inner.height - slot.height) * (1 - share)}
                            : Vec2{(inner.width - slot.width) * share, inner.height - start - slot.height};
    row.setPosition(corner + slot.at(row.anchor()));
    ++placements_;
}

std::size_t ListView::rowsBefore(Vec2 point) const {
    const double distance = sideways() ? point.x : content().size().height - point.y;
    return static_cast<std::size_t>(std::ranges::upper_bound(starts_, distance) - starts_.begin());
}

std::span<const std::unique_ptr<Node>> ListView::contentIn(const Rect& area) const {
    if (stale_) return items();
    // The row that the area begins in and one more on each side, since a badge or a glow may overhang.
    constexpr std::size_t kLead = 2;
    const std::size_t first = std::max(rowsBefore({area.x, area.top()}), kLead) - kLead;
    const std::size_t end = std::min(rowsBefore({area.right(), area.y}) + 1, itemCount());
    return items().subspan(first, end - first);
}

void ListView::onTap(Vec2 scenePoint) {
    layOut();
    const Vec2 point = content().pointFromScene(scenePoint);
    const std::size_t count = rowsBefore(point);
    if (count > 0 && item(count - 1)->bounds().contains(point)) itemListener_(count - 1);
}

}  // namespace qf
