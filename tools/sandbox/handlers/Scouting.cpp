#include <algorithm>

#include "script/base/enum/Enum_Build.h"
#include "script/mvc/instance/model/profile/GalaxyGrid.h"
#include "script/network/client2server/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

enum class ScoutResult { Started = 1, NoSuchStar, Busy = 6 };

/// The client finds the target in the scouting queue's `param`.
struct ScoutDetails {
    Long starId{};
    WIRE_FIELDS(starId)
};

int radarLevel(Player& player) {
    int level = 0;
    for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
        if (building.buildingId == toInt(BuildingType::Radar)) level = std::max(level, building.level);
    }
    return level;
}

/// The scouts' report is the server's business; here they only take their time.
ScoutResult scout(Player& player, const DetectStarMessage& request) {
    if (!findStar(player, request.starId)) return ScoutResult::NoSuchStar;
    QueueSlot* slot = freeSlot(player, QueueType::Investigation);
    if (!slot) return ScoutResult::Busy;
    const auto& home = player.state<CityState>();
    const double millis = scoutingMillis(galaxyXYOf(home.galaxyId), galaxyXYOf(galaxyOfStar(request.starId)),
                                         radarLevel(player));
    startJob(player, *slot, millis / 1000, ScoutDetails{request.starId});
    return ScoutResult::Started;
}

}  // namespace

void addScouting(Features& features) {
    features.on(CG_DETECTSTAR, scout);
}

}  // namespace qf::sandbox
