#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace qf {

/// Rows of a post's group, or blocks of them: children placed from the top down by the group. However many
/// there are, a frame draws and touches only those in view, and a change lays them out once before the
/// next frame.
class MemberRows final : public Node {
public:
    MemberRows() = default;
    /// `place` positions the children; it runs at most once a frame, after placeLater().
    explicit MemberRows(std::function<void()> place) : place_(std::move(place)) {}

    void placeLater() {
        stale_ = true;
        requestLayout();
    }
    /// Places the rows now if they wait for it, for a caller that is about to read their positions.
    void placeNow() {
        if (std::exchange(stale_, false) && place_) place_();
    }

private:
    void layOut() override { placeNow(); }
    [[nodiscard]] std::span<const std::unique_ptr<Node>> childrenInView(const Affine& toScene,
                                                                        const Rect& view) const override;

    std::function<void()> place_;
    bool stale_ = false;
};

}  // namespace qf
