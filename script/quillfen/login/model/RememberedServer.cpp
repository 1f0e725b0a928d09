/*
 * Keeps the chosen server in the preferences, one key for each field. Reading and writing must use
 * the same keys, so a new field of ServerChoice has to be added to both functions.
 */
#include "script/quillfen/login/model/RememberedServer.h"

#include "platform/storage/Preferences.h"
#include "script/base/util/Number.h"

namespace qf {

ServerChoice rememberedServer() {
    // The port is stored as text, and one that is missing or not a whole number reads as 0.
    return {.serverName = l_preferences->getString(LOCAL_KEY::serverNameKey),
            .serverIp = l_preferences->getString(LOCAL_KEY::serverIpKey),
            .port = toWholeNumber(l_preferences->getString(LOCAL_KEY::serverPortKey)).value_or(0),
            .serverId = l_preferences->getString(LOCAL_KEY::serverId),
            .report = l_preferences->getString(LOCAL_KEY::serverBattleReport),
            .AreaId = l_preferences->getString(LOCAL_KEY::AreaId)};
}

void rememberServer(const ServerChoice& server) {
    l_preferences->setString(LOCAL_KEY::serverNameKey, server.serverName);
    l_preferences->setString(LOCAL_KEY::serverIpKey, server.serverIp);
    l_preferences->setString(LOCAL_KEY::serverPortKey, std::to_string(server.port));
    l_preferences->setString(LOCAL_KEY::serverBattleReport, server.report);
    l_preferences->setString(LOCAL_KEY::serverId, server.serverId);
    l_preferences->setString(LOCAL_KEY::AreaId, server.AreaId);
    // One flush after the six values, rather than one for each.
    l_preferences->flush();
}

}  // namespace qf
