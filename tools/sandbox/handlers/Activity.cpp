/*
 * Answers the client's request for the activity switches with types 1 to 7, all turned on, the
 * same for each player; addActivity() registers that answer.
 */
#include "script/network/client2server/Activity.h"

#include "script/network/server2client/Activity.h"
#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {
namespace {

constexpr int kActivityTypes = 7;

/// Everything is open.
GetActSwitchBackMessage switches(Player&) {
    GetActSwitchBackMessage reply;
    for (int type = 1; type <= kActivityTypes; ++type)
        reply.switchList.push_back({.actType = type, .onoff = 1});
    return reply;
}

}  // namespace

void addActivity(Features& features) {
    features.on(CG_GET_ACT_SWITCH, switches);
}

}  // namespace qf::sandbox
