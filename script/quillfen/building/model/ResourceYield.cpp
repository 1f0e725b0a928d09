#include "script/quillfen/building/model/ResourceYield.h"

#include <algorithm>
#include <cmath>

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Vip.h"

namespace qf {
namespace {

constexpr double kHundredPercent = 100;
/// Bonuses count in hundredths of a percent.
constexpr double kBonusPerPercent = 100;

/// What a kind of building yields, and the effects that say how much.
struct YieldKind {
    BuildingType building;
    ResourceType resource;
    Effect output;
    Effect capacity;
    Effect bonus;
};

constexpr std::array kYieldKinds{
    YieldKind{BuildingType::Mine1, ResourceType::resourceA, Effect::type1, Effect::type5, Effect::type21},
    YieldKind{BuildingType::Mine2, ResourceType::resourceB, Effect::type2, Effect::type6, Effect::type22},
    YieldKind{BuildingType::Mine3, ResourceType::resourceC, Effect::type3, Effect::type7, Effect::type23},
    YieldKind{BuildingType::Mine4, ResourceType::resourceD, Effect::type4, Effect::type8, Effect::type24},
};

double sumOf(const BuildingLevel& level, Effect id) {
    double sum = 0;
    for (const BuildingEffect& effect : level.Building_Effect) {
        if (effect.id == id) sum += effect.value;
    }
    return sum;
}

double bonusPercent(Effect bonus) {
    const double sum = l_profile->buff->getEffectValue(toInt(bonus)) +
                       l_profile->building->getEffectValue(bonus) + l_profile->tech->getEffectValue(bonus);
    return sum / kBonusPerPercent;
}

double vipBonusPercent() {
    const auto vip = l_profile->vip->getVipInfo();
    if (!vip || vip->vipEndTime <= l_profile->role->getCurTimestamp()) return 0;
    return std::ceil(l_cfg2profile->vIP_vip_privilege.getVipEffectValue3(vip->vipLv) / kBonusPerPercent);
}

Long raisedBy(double percent, double amount) {
    return floorToInt64(amount * (1 + percent / kHundredPercent));
}

}  // namespace

std::optional<ResourceYield> resourceYieldOf(const BuildingData& building) {
    const auto kind = std::ranges::find(kYieldKinds, BuildingType{building.buildingId}, &YieldKind::building);
    if (kind == kYieldKinds.end()) return std::nullopt;

    const double bonus = bonusPercent(kind->bonus);
    const double bonusWithVip = bonus + vipBonusPercent();
    const double total = l_profile->building->getBuildingEffectValue(building.buildingId, kind->output);
    return ResourceYield{.resource = kind->resource,
                         .ownPerHour = raisedBy(bonus, sumOf(building, kind->output)),
                         .totalPerHour = raisedBy(bonusWithVip, total),
                         .bonusPercent = bonusWithVip,
                         .capacity = sumOf(building, kind->capacity)};
}

}  // namespace qf
