/*
 * Sums the cells of a level's row whose line is listed for the asked effect.
 */
#include "script/rules/vip/Privileges.h"

#include <fmt/format.h>

namespace qf {

double vipEffect(const Cfg2Profile_VIP_vip_privilege& privileges, int level, Effect effect) {
    double value = 0;
    if (level <= 0) return value;
    // An effect that no line names keeps the 0.
    for (const VipPrivilege& privilege : kVipPrivileges) {
        if (privilege.effect == effect)
            value += privileges.numberAt(level, fmt::format("vip_effect_value{}", privilege.line));
    }
    return value;
}

}  // namespace qf
