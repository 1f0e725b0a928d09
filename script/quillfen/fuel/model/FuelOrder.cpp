#include "script/quillfen/fuel/model/FuelOrder.h"

#include "script/base/util/Number.h"
#include "script/rules/fuel/Refinery.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"

namespace qf {

FuelPrice fuelPrice(Long amount) {
    const RefiningPrice price = refiningPrice(l_cfg2profile->coeffic_Coeffic, static_cast<double>(amount));
    const double each = price.eachResource;
    return {.resources = {each, each, each, each}, .seconds = price.seconds, .gold = price.gold};
}

Long fuelOrderLimit() {
    for (const auto& plant : l_profile->building->getBuildingByID(toInt(BuildingType::FuelPlant))) {
        const LevelKey level{plant->buildingId, plant->level};
        const Long limit = l_cfg2profile->building_Building_LvUp.getBuildingEffectValue1<Long>(level.key());
        if (limit > 0) return limit;
    }
    return 0;
}

}  // namespace qf
