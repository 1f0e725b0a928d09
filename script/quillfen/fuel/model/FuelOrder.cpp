#include "script/quillfen/fuel/model/FuelOrder.h"

#include <cmath>

#include "script/base/util/Number.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"

namespace qf {
namespace {

/// Rows of the coefficient sheet.
enum class Factor { ResourcesPerUnit = 5, SecondsPerUnit, GoldPerSecond };

double valueOf(Factor factor) {
    return l_cfg2profile->coeffic_Coeffic.numberAt(toInt(factor), "coeffic_1");
}

}  // namespace

FuelPrice fuelPrice(Long amount) {
    const auto units = static_cast<double>(amount);
    const double each = std::ceil(units * valueOf(Factor::ResourcesPerUnit));
    const double exactSeconds = units * valueOf(Factor::SecondsPerUnit);
    return {.resources = {each, each, each, each},
            .seconds = std::ceil(exactSeconds),
            .gold = goldToSkip(exactSeconds, valueOf(Factor::GoldPerSecond))};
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
