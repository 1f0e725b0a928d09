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

// The info panels: the part of the building panel that depends on the kind. See BuildingPanelLogic.h.
inline constexpr Module<BuildingData> FlagshipInfo{"FlagshipInfo"};
inline constexpr Module<BuildingData> ResourcesInfo{"ResourcesInfo"};
inline constexpr Module<BuildingData> Defense_Info{"Defense_Info"};
inline constexpr Module<BuildingData> ShipyardInfo{"ShipyardInfo"};
inline constexpr Module<BuildingData> RepairPlantInfo{"RepairPlantInfo"};
inline constexpr Module<BuildingData> CovertInfo{"CovertInfo"};
inline constexpr Module<BuildingData> Ship_Drawing{"Ship_Drawing"};
inline constexpr Module<BuildingData> Building_Alliance{"Building_Alliance"};
inline constexpr Module<BuildingData> Security{"Security"};
inline constexpr Module<BuildingData> BuildingTechInfo{"BuildingTechInfo"};
inline constexpr Module<BuildingData> Fuel_Info{"Fuel_Info"};

}  // namespace qf::modules
