#pragma once

#include <functional>

#include "script/quillfen/union/logic/Focus_ShipExpedition_ItemLogic.h"

namespace qf {

class ListView;

/// Fills a rally's fleet list anew: the way to a first fleet while the player has none, and otherwise a row
/// for each free fleet, the oldest first, which `rowFor` makes from the fleet and its place from 1. Fleets
/// that are all away leave the list empty.
void fillRallyFleets(ListView& list,
                     const std::function<RallyFleetRow(const Shared<ArmyRecord>&, int)>& rowFor);

}  // namespace qf
