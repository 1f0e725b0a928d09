/*
 * Moves the player's base to another planet. The one handler looks at the fleets, then at the
 * target star, and turns to payment only when neither stands in the way, so a refused move changes
 * nothing in the city. After payment it rewrites the city's place and pushes the city's info to
 * the client.
 */
#include <algorithm>

#include "script/base/enum/Enum_Army.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

enum class RelocationResult { Moved = 1, NotFree, FleetOut, NoJumpGate };

bool isFreePlanet(const WireStar& star) {
    const bool planet = star.starType == toInt(StarType::Earth) || star.starType == toInt(StarType::Planet);
    // Any text in `param` marks the planet as held, whatever the text says.
    return planet && star.param.empty();
}

/// A base moves only with every fleet at home, and only to a planet that nobody holds.
MoveStarBackMessage relocate(Player& player, const MoveStarMessage& request) {
    const auto reply = [](RelocationResult result) { return MoveStarBackMessage{toInt(result)}; };
    const auto& armies = player.state<ArmiesState>().armies;
    // A player without any army passes, since the test looks for one that is away.
    if (std::ranges::any_of(armies,
                            [](const WireArmy& army) { return army.flag != toInt(ArmyStateType::Free); }))
        return reply(RelocationResult::FleetOut);
    const auto star = findStar(player, request.starId);
    if (!star || !isFreePlanet(*star)) return reply(RelocationResult::NotFree);
    if (!payItemOf(player, ItemEffect::Relocate)) return reply(RelocationResult::NoJumpGate);
    auto& city = player.state<CityState>();
    city.galaxyId = star->galaxyId;
    city.posZ = star->posZ;
    // Built after both writes above, so that it is drawn from the new place.
    player.push(GC_GETCITYINFO, cityInfo(player));
    return reply(RelocationResult::Moved);
}

}  // namespace

void addRelocation(Features& features) {
    features.on(CG_MoveStar, relocate);
}

}  // namespace qf::sandbox
