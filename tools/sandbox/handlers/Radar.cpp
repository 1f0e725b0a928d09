#include <fmt/core.h>

#include "script/base/util/Number.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/World.h"
#include "script/stores/Profile_World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

/// The digit after a warning's text; both warnings of one scouting carry its mark, as a server that knows
/// its scoutings marks them.
WireDetectMsg warning(DetectEvent event, Long time, Long scouting) {
    const auto deed = event == DetectEvent::Begun ? "is scouting your base" : "has finished scouting";
    return {.msg = fmt::format("{} {}|{}", kRaider.name, deed, toInt(event)),
            .msgTime = time,
            .msgParam = fmt::format("{}", scouting)};
}

/// The veteran has been scouted twice by the neighbour who raids in Traffic.cpp.
struct RadarState {
    static constexpr auto kKey = "radar";

    std::vector<WireDetectMsg> warnings;
    WIRE_FIELDS(warnings)

    void seedVeteran(Player& player) {
        constexpr Long kScoutingTime = 3 * kMinute;
        for (const Long ago : {5 * kHour, 40 * kMinute}) {
            const Long scouting = player.newId();
            warnings.push_back(warning(DetectEvent::Begun, player.now() - ago, scouting));
            warnings.push_back(warning(DetectEvent::Ended, player.now() - ago + kScoutingTime, scouting));
        }
    }
};

GetDetectMsgBackMessage scoutWarnings(Player& player) {
    return {player.state<RadarState>().warnings};
}

}  // namespace

void addRadar(Features& features) {
    features.keep<RadarState>();
    features.on(CG_GETDETECTMSG, scoutWarnings);
}

}  // namespace qf::sandbox
