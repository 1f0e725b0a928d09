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
inline constexpr Signal<> g_signal_Receive_Login_Back{10001};
inline constexpr Signal<> g_signal_Load_ServerList_Finish{10002};
/// The login store holds a new role-creation result.
inline constexpr Signal<> g_signal_Role_Create_Result{10003};
inline constexpr Signal<ServerChoice> g_signal_Change_Current_Server{10008};
/// The server list has loaded.
inline constexpr Signal<> g_signal_ServerListButton_Enabled{10009};

}  // namespace qf
