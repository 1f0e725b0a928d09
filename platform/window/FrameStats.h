#pragma once

#include "platform/render/TextLayout.h"

namespace qf {

class DrawList;

/// The frame rate and the size of the frame, in the bottom left corner, beside a mark that changes with every
/// frame, so that each is presented even when the game's own picture stays still.
class FrameStats {
public:
    /// Adds the figures to a finished frame. They are renewed twice a second.
    void addTo(DrawList& list);

private:
    TextLayout layout_;
    double since_ = 0;
    int frames_ = 0;
    bool tick_ = false;
};

}  // namespace qf
