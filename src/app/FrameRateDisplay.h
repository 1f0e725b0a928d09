#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Scheduler.h"

namespace qf {

class Text;

/// Shows the frame rate in a corner of whichever scene is running.
class FrameRateDisplay : public Owner {
public:
    FrameRateDisplay();

private:
    void countFrame(double seconds);

    Metronome refresh_;
    int frames_ = 0;
    Weak<Text> label_;
};

}  // namespace qf
