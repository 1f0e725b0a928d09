#include "script/network/client2server/World.h"

#include "script/mvc/instance/model/profile/GalaxyRecord.h"
#include "script/network/server2client/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/City.h"

namespace qf::sandbox {
namespace {

/// The `param` of a star with a city on it.
struct CityOwner {
    Long roleId{};
    std::string roleName;
    WIRE_FIELDS(roleId, roleName)
};

WireStar cityStar(int galaxyId, int posZ, const CityOwner& owner) {
    return {.starId = starIdAt(galaxyId, posZ),
            .galaxyId = galaxyId,
            .posZ = posZ,
            .starType = toInt(StarType::Earth),
            .param = wire::toJson(owner)};
}

/// The cities of the player and of the neighbours.
GetGalaxyStarsBackMessage galaxyStars(Player& player, const GetGalaxyStarsMessage& request) {
    const auto& city = player.state<CityState>();
    std::vector stars{cityStar(city.galaxyId, city.posZ, {player.identity.roleId, player.identity.roleName})};
    for (const Neighbour& neighbour : kNeighbours) {
        stars.push_back(
            cityStar(neighbour.galaxyId, neighbour.posZ, {neighbour.roleId, std::string{neighbour.name}}));
    }
    return {selectBy(stars, &WireStar::galaxyId, request.galaxyId)};
}

/// The neighbours are peaceful.
GetBattleInfoBackMessage incomingAttacks(Player&) {
    return {};
}

}  // namespace

void addWorld(Features& features) {
    features.on(CG_GETBATTLEINFO, GC_GETBATTLEINFO, incomingAttacks);
    features.on(CG_GETGALAXYSTARS, GC_GETGALAXYSTARS, galaxyStars);
}

}  // namespace qf::sandbox
