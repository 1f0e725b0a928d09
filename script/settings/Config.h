#pragma once

#include <string>

namespace qf {

/// Display and debug settings.
struct Config {
    std::string CONFIG_SCREEN_ORIENTATION = "portrait";
    /// The design size. Scaling keeps one side and fits the other to the window's shape.
    int CONFIG_SCREEN_WIDTH = 640;
    int CONFIG_SCREEN_HEIGHT = 960;
    /// "FIXED_WIDTH" or "FIXED_HEIGHT"; anything else means no scaling.
    std::string CONFIG_SCREEN_AUTOSCALE = "FIXED_WIDTH";

    /// Unless it is 0, the log tells of every message, and an error that nothing catches is shown on screen
    /// too.
    int DEBUG = 0;
    bool DEBUG_FPS = false;
    /// Logs the memory in use when the update screen is left.
    bool DEBUG_MEM = false;
};

}  // namespace qf
