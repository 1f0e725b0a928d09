/*
 * Applies the shared skip price at the ships' own rate.
 */
#include "script/rules/ship/Shipyard.h"

#include "script/rules/queue/GoldPrice.h"

namespace qf {

std::int64_t instantBuildGold(double seconds) {
    return goldToSkip(seconds, kShipGoldPerSecond);
}

}  // namespace qf
