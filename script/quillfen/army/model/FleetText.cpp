#include "script/quillfen/army/model/FleetText.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"

namespace qf {

std::string fleetName(std::string_view name) {
    const std::string suffix = l_lang->getClientText("ARMY_NAME");
    std::string shown{name};
    if (shown.find(suffix) == std::string::npos) shown += suffix;
    return shown;
}

std::string stateText(std::optional<ArmyStateType> state) {
    if (!state) return {};
    return l_lang->getClientText("SHIP_STATE_TYPE_" + std::to_string(toInt(*state)));
}

}  // namespace qf
