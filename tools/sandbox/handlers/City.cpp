/*
 * Pays out what the mines yield as time passes and adds up the player's bonuses from their various
 * sources. Each tick turns the whole minutes since the last payment into goods, cuts them to the
 * room left in the stores and grants them. The tick and hourlyYield share one hourly formula, so
 * the rate reported and the rate paid agree.
 */
#include "tools/sandbox/handlers/City.h"

#include "script/network/client2server/City.h"
#include "script/rules/city/Resources.h"
#include "script/rules/city/Yields.h"
#include "script/rules/vip/Privileges.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Rules.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

/// What the mine's own panel shows as the whole kind's yield: the mines' output, with the bonuses of buffs,
/// buildings, research and a running VIP.
double hourlyOf(Player& player, const YieldKind& kind) {
    // Without a running VIP the level is 0, and the privilege sheet is not consulted.
    const double vip = activeVipLevel(player) > 0
                           ? player.sheets.vIP_vip_privilege.getVipEffectValue3(activeVipLevel(player))
                           : 0;
    const double percent = yieldBonusPercent(effectValue(player, kind.bonus), vip);
    return qf::hourlyYield(buildingEffect(player, kind.output), percent);
}

Long produced(Player& player, const YieldKind& kind, Long millis) {
    const double hourly = hourlyOf(player, kind);
    const double storage = player.sheets.player_initial_role.numberAt(kInitialRole, kind.initialLimit) +
                           effectValue(player, kind.capacity);
    const Long held = player.state<Wallet>().*resourceField<Goods>(kind.resource);
    // Stores can hold more than their limit; the floor of 0 then stops the mines without taking
    // anything away. It also keeps the clamp below valid, whose upper bound must not be less than
    // its lower one.
    const Long room = std::max<Long>(floorToInt64(storage) - held, 0);
    // Two minutes at 600 an hour give 20, or 15 if only 15 more fit.
    return std::clamp<Long>(floorToInt64(hourly * static_cast<double>(millis) / kHour), 0, room);
}

/// The mines pay by the whole minute.
void produce(Player& player) {
    auto& city = player.state<CityState>();
    // The division drops the part of a minute: after 150 seconds, 120 are paid and 30 wait for a
    // later tick.
    const Long millis = (player.now() - city.producedUntil) / kMinute * kMinute;
    if (millis <= 0) return;
    // Moves on by the time counted, even if the stores were full, so yield that found no room is
    // not made up later.
    city.producedUntil += millis;

    Goods output;
    for (const YieldKind& kind : kYieldKinds)
        output.*resourceField<Goods>(kind.resource) = produced(player, kind, millis);
    grant(player, output);
}

}  // namespace

double hourlyYield(Player& player, int resource) {
    // Resources count from 1 and the table from 0, hence the shift in the next line.
    if (resource < 1 || resource > static_cast<int>(kYieldKinds.size())) return 0;
    return hourlyOf(player, kYieldKinds[static_cast<std::size_t>(resource - 1)]);
}

GetCityInfoBackMessage cityInfo(Player& player) {
    const auto& city = player.state<CityState>();
    const auto& wallet = player.state<Wallet>();
    return {.galaxyId = city.galaxyId,
            .starId = starIdAt(city.galaxyId, city.posZ),
            .posZ = city.posZ,
            .cityName = player.identity.cityName,
            .resourceA = wallet.resourceA,
            .resourceB = wallet.resourceB,
            .resourceC = wallet.resourceC,
            .resourceD = wallet.resourceD,
            .resourceTechA = wallet.resourceTechA,
            .resourceTechB = wallet.resourceTechB,
            .resourceTechC = wallet.resourceTechC,
            .fuel = wallet.fuel};
}

double effectValue(Player& player, Effect effect) {
    // VIP counts here as well, at the level active at the moment of the call.
    return buildingEffect(player, effect) + techEffect(player, effect) + buffEffect(player, toInt(effect)) +
           vipEffect(player.sheets.vIP_vip_privilege, activeVipLevel(player), effect);
}

void addCity(Features& features) {
    features.keep<CityState>();
    features.on(CG_GETCITYINFO, cityInfo);
    features.onTick(produce);
}

}  // namespace qf::sandbox
