/*
 * Searches every effect column of a level's row and sums the values that belong to one effect.
 */
#include "script/rules/city/BuildingEffects.h"

#include <fmt/format.h>

#include "script/base/util/Number.h"

namespace qf {

double levelEffect(const Cfg2Profile_Building_Building_LvUp& levels, Long levelKey, Effect effect) {
    double value = 0;
    for (int column = 1; column <= BuildingEffectCount; ++column) {
        // No stop at the first match: two columns of 10 and 5 give 15.
        if (levels.numberAt<int>(levelKey, fmt::format("Building_Effect_ID{}", column)) == toInt(effect))
            value += levels.numberAt(levelKey, fmt::format("Building_Effect_Value{}", column));
    }
    return value;
}

}  // namespace qf
