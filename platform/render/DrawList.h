#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace qf {

/// What one frame shows, as nodes add it in drawing order. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Starts a frame whose view is `screen`.
    void reset(const Rect& screen) { clips_.assign(1, screen); }

    /// The part of the scene in which drawing shows.
    [[nodiscard]] const Rect& clip() const { return clips_.back(); }
    void pushClip(const Rect& area) { clips_.push_back(clip().intersected(area)); }
    void popClip() { clips_.pop_back(); }

private:
    std::vector<Rect> clips_{Rect{}};
};

}  // namespace qf
