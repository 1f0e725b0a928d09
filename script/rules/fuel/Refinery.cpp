#include "script/rules/fuel/Refinery.h"

#include <cmath>

#include "script/base/util/Number.h"
#include "script/rules/city/BuildingEffects.h"
#include "script/rules/queue/GoldPrice.h"

namespace qf {
namespace {

/// Rows of the factor sheet, whose `coeffic_1` holds the value.
enum class Factor { ResourcesPerUnit = 5, SecondsPerUnit, GoldPerSecond };

double valueOf(const Cfg2Profile_Coeffic_Coeffic& factors, Factor factor) {
    return factors.numberAt(toInt(factor), "coeffic_1");
}

}  // namespace

Long refiningLimit(const Cfg2Profile_Building_Building_LvUp& levels, const std::vector<Long>& plants) {
    for (const Long plant : plants) {
        if (const auto limit = floorToInt64(levelEffect(levels, plant, kFuelInOrder)); limit > 0)
            return limit;
    }
    return 0;
}

RefiningPrice refiningPrice(const Cfg2Profile_Coeffic_Coeffic& factors, double amount) {
    // The gold pays for the exact time, the queue runs for whole seconds.
    const double exactSeconds = amount * valueOf(factors, Factor::SecondsPerUnit);
    return {.eachResource = std::ceil(amount * valueOf(factors, Factor::ResourcesPerUnit)),
            .seconds = std::ceil(exactSeconds),
            .gold = goldToSkip(exactSeconds, valueOf(factors, Factor::GoldPerSecond))};
}

}  // namespace qf
