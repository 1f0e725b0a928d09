/*
 * Turns the picked designs into lines of a record and a count, shares a chosen number of ships out
 * over them, and derives the cost and the server request from the result. The constructor's sort
 * fixes the order in which setCount fills the lines.
 */
#include "script/quillfen/repair/model/RepairOrder.h"

#include <algorithm>

#include "script/base/util/StringUtil.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/tech/Effects.h"
#include "script/rules/vip/Privileges.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Vip.h"

namespace qf {
RepairOrder::RepairOrder(const Records<RepairRecord>& picked) {
    for (const auto& ships : picked) {
        lines_.push_back({ships, ships->num});
    }
    std::ranges::stable_sort(lines_, {}, [](const Line& line) { return line.ships->shipType; });
}

Long RepairOrder::damagedCount() const {
    Long total = 0;
    for (const Line& line : lines_) {
        total += line.ships->num;
    }
    return total;
}

// Each line takes what it can and leaves the rest to the next. With 3 and 5 damaged, a count of 4
// gives 3 and 1; whatever exceeds the total is dropped.
void RepairOrder::setCount(Long count) {
    for (Line& line : lines_) {
        line.count = std::min(count, line.ships->num);
        count -= line.count;
    }
}

RepairCost RepairOrder::cost(double speedBonus) const {
    RepairCost cost;
    for (const auto& [ships, count] : lines_) {
        for (std::size_t type = 0; type < cost.resources.size(); ++type) {
            cost.resources[type] +=
                kRepairResourceShare * ships->Resource_Use[type] * static_cast<double>(count);
        }
        cost.seconds += ships->Time_Use * static_cast<double>(count);
    }
    // The bonus is applied once, to the summed time, and the gold is priced on the time that
    // remains after it.
    cost.seconds = repairSeconds(cost.seconds, speedBonus);
    cost.gold = goldToSkip(cost.seconds);
    return cost;
}

RepairShipMessage RepairOrder::toRequest(RepairType type) const {
    RepairShipMessage request{.repairType = toInt(type)};
    // Ids and counts are matched by position, so both strings must grow in the same pass. A comma
    // also ends the last entry.
    for (const auto& [ships, count] : lines_) {
        request.id += StringUtil::format(ships->id) + ',';
        request.num += StringUtil::format(count) + ',';
    }
    return request;
}

// The two bonuses are added, not multiplied: 500 from research and 1000 from VIP make 1500, which
// is 15 percent.
double repairSpeedBonus() {
    return l_profile->tech->getEffectValue(kRepairSpeed) +
           vipEffect(l_cfg2profile->vIP_vip_privilege, l_profile->vip->levelInForce(), kRepairSpeed);
}

}  // namespace qf
