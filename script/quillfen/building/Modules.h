#pragma once

#include "script/mvc/framework/Module.h"
#include "script/mvc/instance/model/profile/Profile_Building.h"

namespace qf::modules {

/// The screen of a standing building. It reads the rest of what it shows from the sheets.
inline constexpr Module<BuildingRecord> BuildingPanel{"BuildingPanel"};
/// What can be built on the empty slot of this id.
inline constexpr Module<int> BuildlistPanel{"BuildlistPanel"};
/// What a building's next level needs, and the buttons that start it.
inline constexpr Module<BuildingData> BuildInfoPanel{"BuildInfoPanel"};
/// The demolish dialog.
inline constexpr Module<BuildingData> Remove{"Remove"};

/// The part of the building panel that depends on the kind. BuildingPanelLogic.h says what one must do.
using InfoPanel = Module<BuildingData>;

inline constexpr InfoPanel FlagshipInfo{"FlagshipInfo"};
inline constexpr InfoPanel ResourcesInfo{"ResourcesInfo"};
inline constexpr InfoPanel Defense_Info{"Defense_Info"};
inline constexpr InfoPanel ShipyardInfo{"ShipyardInfo"};
inline constexpr InfoPanel RepairPlantInfo{"RepairPlantInfo"};
inline constexpr InfoPanel CovertInfo{"CovertInfo"};
inline constexpr InfoPanel Ship_Drawing{"Ship_Drawing"};
inline constexpr InfoPanel Building_Alliance{"Building_Alliance"};
inline constexpr InfoPanel Security{"Security"};
inline constexpr InfoPanel BuildingTechInfo{"BuildingTechInfo"};
inline constexpr InfoPanel Fuel_Info{"Fuel_Info"};

}  // namespace qf::modules
