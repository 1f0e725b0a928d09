/*
 * Refills a rally's fleet list from scratch on each call, with either the one part that leads to a
 * first fleet or the rows that the caller's function describes.
 */
#include "script/quillfen/union/logic/RallyFleets.h"

#include <algorithm>

#include "platform/widget/ListView.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/army/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"

namespace qf {

void fillRallyFleets(ListView& list, std::string_view rowModule,
                     const std::function<RallyFleetRow(const Shared<ArmyRecord>&, int)>& rowFor) {
    list.removeAllChildren();
    auto fleets = l_profile->army->getArmyList();
    if (fleets.empty()) {
        addPart(list, modules::Army_newFleet, KJ_TYPE::Own);
        return;
    }
    // `fleets` is a local container, so erasing and sorting here leave the store's own list as it
    // was.
    std::erase_if(fleets, [](const auto& fleet) { return fleet->flag != ArmyStateType::Free; });
    // A stable sort keeps fleets of the same creation time in the store's order, so their numbers
    // don't swap between fills.
    std::ranges::stable_sort(fleets, {}, [](const auto& fleet) { return fleet->createArmyTime; });
    // Counted after the filter: with the oldest fleet away, the second oldest gets 1.
    int index = 1;
    for (const auto& fleet : fleets) {
        addView<Focus_ShipExpedition_ItemControl>(list, rowFor(fleet, index), rowModule);
        ++index;
    }
}

}  // namespace qf
