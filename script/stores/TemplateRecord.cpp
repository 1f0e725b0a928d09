#include "script/stores/TemplateRecord.h"

#include <ranges>

#include "script/base/util/Number.h"
#include "script/stores/Amount.h"

namespace qf {

void ShipStock::record(const WireSoldier& stack) {
    const StageType stage{stack.flag};
    if (stage == StageType::Free) {
        free = stack;
        FreeNum = toAmount(stack.num);
    } else if (stage == StageType::Use) {
        inUse[stack.id] = stack;
        double sum = 0;
        for (const WireSoldier& each : std::views::values(inUse)) {
            sum += static_cast<double>(each.num);
        }
        UseNum = floorToInt64(sum);
    }
}

TemplateTable& obtainTable(TemplatesByClass& templates, ShipType shipType) {
    auto& table = templates[shipType];
    if (!table) table = std::make_shared<TemplateTable>();
    return *table;
}

}  // namespace qf
