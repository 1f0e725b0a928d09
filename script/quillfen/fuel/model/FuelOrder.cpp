/*
 * Prices a fuel order and finds its upper limit by handing the config tables and the player's
 * plants to the refinery rules.
 */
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
    // One figure serves all four resources: 30 gives a cost of 30 of each.
    const double each = price.eachResource;
    return {.resources = {each, each, each, each}, .seconds = price.seconds, .gold = price.gold};
}

Long fuelOrderLimit() {
    std::vector<Long> plants;
    // Each plant contributes the key of its own level.
    for (const auto& plant : l_profile->building->getBuildingByID(toInt(BuildingType::FuelPlant)))
        plants.push_back(LevelKey{plant->buildingId, plant->level}.key());
    return refiningLimit(l_cfg2profile->building_Building_LvUp, plants);
}

}  // namespace qf
