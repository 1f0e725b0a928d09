#pragma once

#include <string>

#include "script/network/Signal.h"

namespace qf {

// What the screen framework tells of a screen's life, each with the module's name. A part carries the name of
// the screen that embeds it.

/// A screen has finished opening: a panel 1/60 s after its pop-in, any other 1/30 s after it was opened.
inline constexpr Signal<std::string> g_signal_Panel_Opened{10140_bus};
/// A view finished entering the scene 0.2 s ago, at its opening and again whenever it comes back.
inline constexpr Signal<std::string> g_signal_View_Shown{10141_bus};
/// A screen or a part has left the scene for good.
inline constexpr Signal<std::string> g_signal_Panel_Closed{10142_bus};

}  // namespace qf
