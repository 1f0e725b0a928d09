#include <fmt/core.h>

#include "script/network/client2server/World.h"
#include "script/network/server2client/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

constexpr Long kRaiderId = 905;
constexpr Long kPeaceBeforeRaid = 20 * kMinute;
constexpr Long kRaidFlight = 10 * kMinute;

/// The digit after a warning's text.
enum class Scouting { Begun = 1, Ended };

const Neighbour& raider() {
    return *findBy(kNeighbours, &Neighbour::roleId, kRaiderId);
}

WireDetectMsg warning(Scouting event, Long time) {
    const auto deed = event == Scouting::Begun ? "is scouting your base" : "has finished scouting";
    return {.msg = fmt::format("{} {}|{}", raider().name, deed, static_cast<int>(event)), .msgTime = time};
}

/// A rival has scouted the veteran, and raids a while after the first login. The raid comes to nothing.
struct RadarState {
    static constexpr auto kKey = "radar";

    std::vector<WireDetectMsg> warnings;
    Long raidArrival{};
    bool raidUnderWay{};
    WIRE_FIELDS(warnings, raidArrival, raidUnderWay)

    void seedVeteran(Player& player) {
        constexpr Long kScoutingTime = 3 * kMinute;
        for (const Long ago : {5 * kHour, 40 * kMinute}) {
            warnings.push_back(warning(Scouting::Begun, player.now() - ago));
            warnings.push_back(warning(Scouting::Ended, player.now() - ago + kScoutingTime));
        }
        raidArrival = player.now() + kPeaceBeforeRaid + kRaidFlight;
    }
};

GetDetectMsgBackMessage scoutWarnings(Player& player) {
    return {player.state<RadarState>().warnings};
}

GetBattleInfoBackMessage incomingAttacks(Player& player) {
    const auto& radar = player.state<RadarState>();
    if (!radar.raidUnderWay) return {};
    const WireBattleInfo raid{
        .ackRoleId = kRaiderId,
        .ackImg = std::string{raider().img},
        .ackName = std::string{raider().name},
        .ackLeagueShort = std::string{findBy(kAlliances, &Alliance::id, raider().allianceId)->tag},
        .ackGalaxyId = raider().galaxyId,
        .ackPosZ = raider().posZ,
        .defGalaxyId = kHomeGalaxy,
        .defPosZ = kHomeSlot,
        .queueEndTime = radar.raidArrival,
        .armyName = "Ember Vanguard"};
    return {{raid}};
}

void watchRaid(Player& player) {
    auto& radar = player.state<RadarState>();
    const Long left = radar.raidArrival - player.now();
    const bool underWay = left > 0 && left <= kRaidFlight;
    if (std::exchange(radar.raidUnderWay, underWay) != underWay)
        player.push(GC_GETBATTLEINFO, incomingAttacks(player));
}

}  // namespace

void addRadar(Features& features) {
    features.keep<RadarState>();
    features.on(CG_GETDETECTMSG, GC_GETDETECTMSG, scoutWarnings);
    features.on(CG_GETBATTLEINFO, GC_GETBATTLEINFO, incomingAttacks);
    features.onTick(watchRaid);
}

}  // namespace qf::sandbox
