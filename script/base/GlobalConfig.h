#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace qf {

/// The game server chosen on the login screen.
struct GameServer {
    std::string serverId;
    std::string serverIp = "127.0.0.1";
    int port = 8080;
    std::string report;  ///< What goes before a battle's report key to make its address.
};

/// The few values that the whole client shares. The home bars replace the heights once they have measured
/// themselves.
struct GlobalConfig {
    double HOME_TOP_HEIGHT = 156;
    double HOME_BOTTOM_HEIGHT = 163;
    double MAIN_PANEL_HEIGHT = 640;  ///< Of a panel that has no type of its own.
    GameServer server;
    /// Whether the top bar shows the queues. The region overview turns it off while it is open.
    bool ISSHOWTOPQUEUE = true;
    /// Set while the fleet editor works on a fleet that exists already, which its ship choice reads.
    bool isCreateArmy = false;
};

inline GlobalConfig* l_global = nullptr;

/// A main panel's height on a screen of that height: what the bottom bar leaves, made even so that the
/// panel's centre lies on a whole unit.
[[nodiscard]] inline double mainPanelHeight(double screenHeight) {
    const double above = std::floor(screenHeight - l_global->HOME_BOTTOM_HEIGHT);
    return above + std::fmod(above, 2.0);
}

/// The folders of the item and equipment icons.
inline constexpr std::string_view l_itemPath = "image/icon/item/";
inline constexpr std::string_view l_equipPath = "image/icon/equip/";

}  // namespace qf
