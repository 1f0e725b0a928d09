#pragma once

#include <span>
#include <vector>

#include "platform/scene/Touch.h"

namespace qf {

/// The fingers that are down, for a node that follows several at once.
class Fingers {
public:
    void follow(const Touch& touch) {
        const auto known = std::ranges::find(down_, touch.id, &Touch::id);
        if (known == down_.end()) {
            if (!touch.finished()) down_.push_back(touch);
        } else if (touch.finished()) {
            down_.erase(known);
        } else {
            *known = touch;
        }
    }

    /// The latest event of each, the earliest finger first.
    [[nodiscard]] std::span<const Touch> all() const { return down_; }

private:
    std::vector<Touch> down_;
};

}  // namespace qf
