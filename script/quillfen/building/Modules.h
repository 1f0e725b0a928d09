#pragma once

#include "script/framework/Module.h"
#include "script/stores/Profile_Building.h"

namespace qf {

enum class ResourceType;

/// What an Energy_Item row compares.
struct ResourceNeed {
    double value = 0;  ///< What is needed.
    Long total = 0;    ///< What is held.
    ResourceType type{};
};

/// What a shipyard's info panel offers a screen that leads the player to one of its lists: the info logic
/// derives from it, and BuildingPanelLogic::buildingInfo finds it.
class ShipyardLists {
public:
    virtual ~ShipyardLists() = default;
    /// Shows the list of the ships of that type, 1 to 4.
    virtual void showShipList(int shipType) = 0;
};

}  // namespace qf

namespace qf::modules {

/// The screen of a standing building. It reads the rest of what it shows from the sheets.
/// Title: {building} Lv.{level}
inline constexpr Module<BuildingRecord> BuildingPanel{"BuildingPanel"};
/// The buildings that can be built on an empty slot.
/// Takes the slot's id.
inline constexpr Module<int> BuildlistPanel{"BuildlistPanel"};
/// What a building's next level needs, and the buttons that start it.
/// Title: {building} Lv.{level}
inline constexpr Module<BuildingData> BuildInfoPanel{"BuildInfoPanel"};
/// The demolish dialog.
inline constexpr Module<BuildingData> Remove{"Remove", placement::kTopDialog};

// The info panels: the part of the building panel that depends on the kind. See BuildingPanelLogic.h.
/// The command center's panel: the base's overview and the player's flagships, on two tabs.
inline constexpr Part<BuildingData> FlagshipInfo{"FlagshipInfo"};
/// A mine's panel: what it produces an hour, and the way to get more resources.
inline constexpr Part<BuildingData> ResourcesInfo{"ResourcesInfo"};
/// The defense platforms' panel: the platforms in orbit and the ones to build.
inline constexpr Part<BuildingData> Defense_Info{"Defense_Info"};
/// A shipyard's panel: the ship designs that it builds.
inline constexpr Part<BuildingData> ShipyardInfo{"ShipyardInfo"};
/// The repair dock's panel: the damaged ships, to pick and repair.
inline constexpr Part<BuildingData> RepairPlantInfo{"RepairPlantInfo"};
/// The covert store's panel: how much of each resource is hidden from raiders.
inline constexpr Part<BuildingData> CovertInfo{"CovertInfo"};
/// The design center's panel: the ship designs, to open in the designer.
inline constexpr Part<BuildingData> Ship_Drawing{"Ship_Drawing"};
/// The embassy's panel: the alliance's fleets that stand at the base.
inline constexpr Part<BuildingData> Building_Alliance{"Building_Alliance"};
/// The radar's panel: the scouts and hostile fleets on their way to the base.
inline constexpr Part<BuildingData> Security{"Security"};
/// A lab's panel: the fields of research that it studies.
inline constexpr Part<BuildingData> BuildingTechInfo{"BuildingTechInfo"};
/// The fuel plant's panel: the fuel in stock and the fuel being refined.
inline constexpr Part<BuildingData> Fuel_Info{"Fuel_Info"};

// Rows of requirement lists.
/// A building that is needed, with its level against the player's highest.
/// Filled with the building's level-keyed id.
inline constexpr Part<int> Condition_Item{"Condition_Item"};
/// A resource of the city or of the alliance: what is held against what is needed.
inline constexpr Part<ResourceNeed> Energy_Item{"Energy_Item"};

}  // namespace qf::modules
