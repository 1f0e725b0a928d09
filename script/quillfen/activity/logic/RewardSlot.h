#pragma once

#include <string_view>

#include "script/quillfen/activity/control/Packsios_itemControl.h"

namespace qf {

/// Shows a reward in a slot of a tier: the item's icon, and the count as the sheet gives it. An item that the
/// rules lack leaves the slot hidden.
void showReward(Packsios_itemControl& slot, double itemId, std::string_view count);

}  // namespace qf
