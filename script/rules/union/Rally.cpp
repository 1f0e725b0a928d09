/*
 * Multiplies a level by the fleets per level: 3 gives 30.
 */
#include "script/rules/union/Rally.h"

namespace qf {

int rallyCapacity(int leagueLevel) {
    return leagueLevel * kFleetsPerLevel;
}

}  // namespace qf
