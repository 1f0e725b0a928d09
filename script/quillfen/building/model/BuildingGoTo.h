#pragma once

#include "script/stores/Profile_Building.h"

// How other screens lead the player into a building's panel.
namespace qf {

/// Opens the building's panel, and at once its details, as the card's details button does.
void openBuildingDetails(const BuildingRecord& building);

/// Opens a shipyard's panel and, `delay` seconds later, its list of ships of that type. The switch is dropped
/// when the panel closes first, and does nothing while the yard's panel offers no ShipyardLists.
void openShipyardList(const BuildingRecord& yard, int shipType, double delay);

}  // namespace qf
