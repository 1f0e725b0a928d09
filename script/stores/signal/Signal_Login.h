#pragma once

#include <string>

#include "script/network/ConnectionSignals.h"
#include "script/network/Signal.h"

namespace qf {

/// A game server of the area list.
struct ServerChoice {
    std::string serverName;
    std::string serverIp;
    int port = 0;
    std::string serverId;
    std::string report;
    std::string AreaId;
};

/// The login store holds a new login result.
inline constexpr Signal<> g_signal_Receive_Login_Back{10001_bus};
inline constexpr Signal<> g_signal_Load_ServerList_Finish{10002_bus};
/// The login store holds a new role-creation result.
inline constexpr Signal<> g_signal_Role_Create_Result{10003_bus};
inline constexpr Signal<ServerChoice> g_signal_Change_Current_Server{10008_bus};
/// The server list has loaded.
inline constexpr Signal<> g_signal_ServerListButton_Enabled{10009_bus};

}  // namespace qf
