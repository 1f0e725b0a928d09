/*
 * Reads one cell of a level's row and raises a negative to 0.
 */
#include "script/rules/union/LevelUp.h"

#include <algorithm>

namespace qf {

Long levelUpNeed(const Cfg2Profile_League_league_member& levels, int level, const LevelUpCost& cost) {
    return std::max<Long>(levels.numberAt<Long>(level, cost.column), 0);
}

}  // namespace qf
