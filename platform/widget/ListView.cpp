#include "platform/widget/ListView.h"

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
    stale_ = true;
    requestLayout();
}

void ListView::layOut() {
    if (stale_) refreshView();
}

void ListView::refreshView() {
    stale_ = false;
    starts_.clear();
    double length = padding_;
    for (const auto& row : items()) {
        if (!starts_.empty()) length += spacing_;
        starts_.push_back(length);
        length += sideways() ? row->size().width : row->size().height;
    }
    length += padding_;

    setInnerSize(sideways() ? Size{length, 0} : Size{0, length});
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        place(*items()[i], starts_[i]);
    }
}

void ListView::place(Node& row, double start) const {
    const Size inner = content().size();
    const Size slot = row.size();
    const double share = shareOfSlack(alignment_);
    const Vec2 corner = sideways()
                            ? Vec2{start, (inner.height - slot.height) * (1 - share)}
                            : Vec2{(inner.width - slot.width) * share, inner.height - start - slot.height};
    row.setPosition(corner + slot.at(row.anchor()));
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
