/*
 * Turns seconds into a whole gold price, rounding a fraction up: a product of 2.1 costs 3.
 */
#include "script/quillfen/ship/model/Shipyard.h"

#include <cmath>

#include "script/base/util/Number.h"

namespace qf {

std::int64_t instantBuildGold(double seconds) {
    return floorToInt64(std::ceil(seconds * kShipGoldPerSecond));
}

}  // namespace qf
