/*
 * Fits the configured design size to the frame's shape; an autoscale other than the two tested
 * here keeps both configured sides.
 */
#include "src/Display.h"

#include <algorithm>

namespace qf {

Size designSize(const Config& config, Size frame) {
    Size design{static_cast<double>(config.CONFIG_SCREEN_WIDTH),
                static_cast<double>(config.CONFIG_SCREEN_HEIGHT)};
    if (config.CONFIG_SCREEN_AUTOSCALE == "FIXED_WIDTH") {
        // At a design width of 540, a 1080x1600 frame has scale 2, and its height of 800 is raised
        // to 960.
        design.height =
            std::clamp(frame.height / (frame.width / design.width), kShortestScreen, kTallestScreen);
    } else if (config.CONFIG_SCREEN_AUTOSCALE == "FIXED_HEIGHT") {
        design.width = frame.width / (frame.height / design.height);
    }
    return design;
}

}  // namespace qf
