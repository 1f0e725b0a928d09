/*
 * Works out the hourly yield, bonus and capacity of a resource building. The building's kind
 * decides which effects count as output, capacity and bonus; the bonus is gathered from the stores
 * and applied to two base outputs, the building's own and that of its whole kind.
 */
#include "script/quillfen/building/model/ResourceYield.h"

#include "script/base/util/Number.h"
#include "script/rules/city/Yields.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Vip.h"

namespace qf {
namespace {

// A level may list the same effect more than once, so values add up: 100 and 20 give 120. An
// effect that is not listed gives 0.
double sumOf(const BuildingLevel& level, Effect id) {
    double sum = 0;
    for (const BuildingEffect& effect : level.Building_Effect) {
        if (effect.id == id) sum += effect.value;
    }
    return sum;
}

double bonusEffects(Effect bonus) {
    return l_profile->buff->getEffectValue(toInt(bonus)) + l_profile->building->getEffectValue(bonus) +
           l_profile->tech->getEffectValue(bonus);
}

// Without a VIP level in force the sheet is not asked at all.
double vipEffect() {
    const int level = l_profile->vip->levelInForce();
    return level > 0 ? l_cfg2profile->vIP_vip_privilege.getVipEffectValue3(level) : 0;
}

}  // namespace

std::optional<ResourceYield> resourceYieldOf(const BuildingData& building) {
    const YieldKind* kind = yieldKindOf(BuildingType{building.buildingId});
    if (!kind) return std::nullopt;

    // Read once for both percentages, so that they differ by the VIP part alone.
    const double effects = bonusEffects(kind->bonus);
    const double bonus = yieldBonusPercent(effects, 0);
    const double bonusWithVip = yieldBonusPercent(effects, vipEffect());
    const double total = l_profile->building->getBuildingEffectValue(building.buildingId, kind->output);
    return ResourceYield{.resource = kind->resource,
                         .ownPerHour = floorToInt64(hourlyYield(sumOf(building, kind->output), bonus)),
                         .totalPerHour = floorToInt64(hourlyYield(total, bonusWithVip)),
                         .bonusPercent = bonusWithVip,
                         .capacity = sumOf(building, kind->capacity)};
}

}  // namespace qf
