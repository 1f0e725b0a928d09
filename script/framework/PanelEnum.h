#pragma once

namespace qf {

/// How much of the screen a panel takes.
enum class PanelType {
    PANEL_ALERT = 1,            ///< Its own height, centred. It never joins the panel stack.
    PANEL_FULL,                 ///< All of it.
    PANEL_SHOW_TOP,             ///< All but the top bar.
    PANEL_SHOW_BOTTOM,          ///< All but the bottom menu.
    PANEL_SHOW_TOP_AND_BOTTOM,  ///< What lies between the two.
};

}  // namespace qf
