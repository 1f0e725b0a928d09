#include <fmt/core.h>

#include "script/network/client2server/World.h"
#include "script/network/server2client/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

/// The digit after a warning's text.
enum class Scouting { Begun = 1, Ended };

WireDetectMsg warning(const Neighbour& scout, Scouting event, Long time) {
    const auto deed = event == Scouting::Begun ? "is scouting your base" : "has finished scouting";
    return {.msg = fmt::format("{} {}|{}", scout.name, deed, static_cast<int>(event)), .msgTime = time};
}

/// The veteran has been scouted by a rival, whose raid is now on its way. It comes to nothing.
struct RadarState {
    static constexpr auto kKey = "radar";

    std::vector<WireDetectMsg> warnings;
    std::vector<WireBattleInfo> attacks;
    WIRE_FIELDS(warnings, attacks)

    void seedVeteran(Player& player) {
        constexpr Long kRaiderId = 905;
        const Neighbour& raider = *findBy(kNeighbours, &Neighbour::roleId, kRaiderId);
        for (const Long ago : {5 * kHour, 40 * kMinute}) {
            warnings.push_back(warning(raider, Scouting::Begun, player.now() - ago));
            warnings.push_back(warning(raider, Scouting::Ended, player.now() - ago + 3 * kMinute));
        }
        attacks.push_back({.ackRoleId = raider.roleId,
                           .ackImg = std::string{raider.img},
                           .ackName = std::string{raider.name},
                           .ackLeagueShort = std::string{findBy(kAlliances, &Alliance::id, raider.allianceId)->tag},
                           .ackGalaxyId = raider.galaxyId,
                           .ackPosZ = raider.posZ,
                           .defGalaxyId = kHomeGalaxy,
                           .defPosZ = kHomeSlot,
                           .queueEndTime = player.now() + 10 * kMinute,
                           .armyName = "Ember Vanguard"});
    }
};

GetDetectMsgBackMessage scoutWarnings(Player& player) {
    return {player.state<RadarState>().warnings};
}

GetBattleInfoBackMessage incomingAttacks(Player& player) {
    return {player.state<RadarState>().attacks};
}

void dropArrivedAttacks(Player& player) {
    const auto hasArrived = [&](const WireBattleInfo& attack) { return attack.queueEndTime <= player.now(); };
    if (std::erase_if(player.state<RadarState>().attacks, hasArrived) > 0) {
        player.push(GC_GETBATTLEINFO, incomingAttacks(player));
    }
}

}  // namespace

void addRadar(Features& features) {
    features.keep<RadarState>();
    features.on(CG_GETDETECTMSG, GC_GETDETECTMSG, scoutWarnings);
    features.on(CG_GETBATTLEINFO, GC_GETBATTLEINFO, incomingAttacks);
    features.onTick(dropArrivedAttacks);
}

}  // namespace qf::sandbox
