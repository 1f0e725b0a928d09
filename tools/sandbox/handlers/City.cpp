#include "tools/sandbox/handlers/City.h"

#include "script/network/client2server/City.h"
#include "script/rules/queue/TimeReduction.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Rules.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

/// The effects and the sheet column that govern one of the four basic resources.
struct Yield {
    Long Goods::*resource;
    int hourlyEffect;
    int storageEffect;
    int bonusEffect;
    const char* baseStorageColumn;
};

constexpr std::array kYields{Yield{&Goods::resourceA, 1, 5, 21, "ResourceA_limit"},
                             Yield{&Goods::resourceB, 2, 6, 22, "ResourceB_limit"},
                             Yield{&Goods::resourceC, 3, 7, 23, "ResourceC_limit"},
                             Yield{&Goods::resourceD, 4, 8, 24, "ResourceD_limit"}};

double hourlyOf(Player& player, const Yield& yield) {
    const double bonus = effectValue(player, yield.bonusEffect) +
                         player.sheets.vIP_vip_privilege.getVipEffectValue3(activeVipLevel(player));
    return effectValue(player, yield.hourlyEffect) * (1 + bonus / kWholeEffect);
}

Long produced(Player& player, const Yield& yield, Long millis) {
    const double hourly = hourlyOf(player, yield);
    const double storage = player.sheets.player_initial_role.numberAt(kInitialRole, yield.baseStorageColumn) +
                           effectValue(player, yield.storageEffect);
    const Long room = std::max<Long>(floorToInt64(storage) - player.state<Wallet>().*yield.resource, 0);
    return std::clamp<Long>(floorToInt64(hourly * static_cast<double>(millis) / kHour), 0, room);
}

/// The mines pay by the whole minute.
void produce(Player& player) {
    auto& city = player.state<CityState>();
    const Long millis = (player.now() - city.producedUntil) / kMinute * kMinute;
    if (millis <= 0) return;
    city.producedUntil += millis;

    Goods output;
    for (const Yield& yield : kYields)
        output.*yield.resource = produced(player, yield, millis);
    grant(player, output);
}

}  // namespace

double hourlyYield(Player& player, int resource) {
    if (resource < 1 || resource > static_cast<int>(kYields.size())) return 0;
    return hourlyOf(player, kYields[static_cast<std::size_t>(resource - 1)]);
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

double effectValue(Player& player, int effectId) {
    return buildingEffect(player, effectId) + techEffect(player, effectId) + buffEffect(player, effectId);
}

void addCity(Features& features) {
    features.keep<CityState>();
    features.on(CG_GETCITYINFO, cityInfo);
    features.onTick(produce);
}

}  // namespace qf::sandbox
