#pragma once

#include <string_view>

#include "script/stores/signal/Signal_Login.h"

namespace qf {

/// The preference keys of the chosen server.
namespace LOCAL_KEY {
inline constexpr std::string_view AreaId = "AreaId";
inline constexpr std::string_view serverId = "serverId";
inline constexpr std::string_view serverNameKey = "serverName";
inline constexpr std::string_view serverIpKey = "serverIp";
inline constexpr std::string_view serverPortKey = "serverPort";
inline constexpr std::string_view serverBattleReport = "serverReport";
}  // namespace LOCAL_KEY

/// The server that was chosen last. Its name is empty when none has been.
[[nodiscard]] ServerChoice rememberedServer();

void rememberServer(const ServerChoice& server);

}  // namespace qf
