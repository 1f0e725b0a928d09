#pragma once

#include "script/mvc/framework/Module.h"
#include "script/mvc/instance/model/profile/Profile_Building.h"

namespace qf::modules {

/// The screen of a standing building. It reads the rest of what it shows from the sheets.
inline constexpr Module<BuildingRecord> BuildingPanel{"BuildingPanel"};
/// What can be built on the empty slot of this id.
inline constexpr Module<int> BuildlistPanel{"BuildlistPanel"};

}  // namespace qf::modules
