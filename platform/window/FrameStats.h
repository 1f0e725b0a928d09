#pragma once

#include "platform/render/TextLayout.h"

namespace qf {

class DrawList;

/// The frame rate and the size of the frame, in the bottom left corner.
class FrameStats {
public:
    /// Adds the figures to a finished frame. They are renewed twice a second.
    void addTo(DrawList& list);

private:
    TextLayout layout_;
    double since_ = 0;
    int frames_ = 0;
};

}  // namespace qf
