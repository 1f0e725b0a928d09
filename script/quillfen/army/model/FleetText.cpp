/*
 * Turns a fleet's record into what the player reads: its name, its number and its state. Nothing
 * is kept between calls, so each answer follows the language table and the fleet list of that
 * moment.
 */
#include "script/quillfen/army/model/FleetText.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"

namespace qf {

std::string fleetName(std::string_view name) {
    const std::string suffix = l_lang->getClientText("ARMY_NAME");
    std::string shown{name};
    if (shown.find(suffix) == std::string::npos) shown += suffix;
    return shown;
}

int fleetNumber(Long fleetId) {
    auto fleets = l_profile->army->getArmyList();
    // Fleets formed at the same time keep their order in the list, so the sort does not swap their
    // numbers.
    std::ranges::stable_sort(fleets, {}, [](const auto& fleet) { return fleet->createArmyTime; });
    const auto found = std::ranges::find(fleets, fleetId, [](const auto& fleet) { return fleet->id; });
    return found == fleets.end() ? 0 : static_cast<int>(found - fleets.begin()) + 1;
}

std::string stateText(std::optional<ArmyStateType> state) {
    if (!state) return {};
    // The server may know states that this client does not; each known one has a text of its own.
    const int number = toInt(*state);
    // The check relies on Free and Reinforce being the lowest and highest states that have a text.
    if (number < toInt(ArmyStateType::Free) || number > toInt(ArmyStateType::Reinforce)) {
        return l_lang->getClientText("SHIP_STATE_UNKNOWN");
    }
    return l_lang->getClientText("SHIP_STATE_TYPE_" + std::to_string(number));
}

}  // namespace qf
