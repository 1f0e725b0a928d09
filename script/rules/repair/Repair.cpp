/*
 * Divides a fifth of the build time by the raised pace: 1000 seconds at 2500 give 160.
 */
#include "script/rules/repair/Repair.h"

#include "script/base/util/Number.h"
#include "script/rules/queue/TimeReduction.h"

namespace qf {

double repairSeconds(double buildSeconds, double speedBonus) {
    return divideOrZero(kRepairTimeShare * buildSeconds, 1 + speedBonus / kWholeEffect);
}

}  // namespace qf
