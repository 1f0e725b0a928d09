#include "script/rules/union/Exchange.h"

#include <algorithm>
#include <limits>

namespace qf {

std::int64_t mostExchanged(std::int64_t pay, std::int64_t combatPower) {
    constexpr std::int64_t kMostOnWire = std::numeric_limits<std::int32_t>::max();
    if (combatPower <= 0 || pay <= 0) return 0;
    if (combatPower > std::numeric_limits<std::int64_t>::max() / kPayPerPower) return 0;
    return std::min(pay / (combatPower * kPayPerPower), kMostOnWire);
}

}  // namespace qf
