/*
 * Keeps count of a design's free ships and those in fleets, and creates design tables on demand.
 */
#include "script/stores/TemplateRecord.h"

#include <ranges>

#include "script/base/util/Number.h"
#include "script/stores/Amount.h"

namespace qf {

bool ShipStock::record(const WireSoldier& stack, std::size_t mostInFleets) {
    const StageType stage{stack.flag};
    if (stage == StageType::Free) {
        free = stack;
        FreeNum = toAmount(stack.num);
    } else if (stage == StageType::Use) {
        // Empty stacks are dealt with before the limit, so they can leave a full map. With a limit
        // of 2 and stacks 5 and 7 held, stack 7 can still be updated, but stack 9 is refused.
        if (stack.num <= 0) {
            inUse.erase(stack.id);
        } else if (mostInFleets == 0 || inUse.size() < mostInFleets || inUse.contains(stack.id)) {
            inUse[stack.id] = stack;
        } else {
            return false;
        }
        // Summed afresh, so a replaced stack is not counted twice.
        double sum = 0;
        for (const WireSoldier& each : std::views::values(inUse)) {
            sum += static_cast<double>(each.num);
        }
        UseNum = floorToInt64(sum);
    }
    return true;
}

TemplateTable& obtainTable(TemplatesByClass& templates, ShipType shipType) {
    auto& table = templates[shipType];
    if (!table) table = std::make_shared<TemplateTable>();
    return *table;
}

}  // namespace qf
