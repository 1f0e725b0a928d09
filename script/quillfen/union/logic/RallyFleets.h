#pragma once

#include <functional>
#include <string_view>

#include "script/quillfen/union/logic/Focus_ShipExpedition_ItemLogic.h"

namespace qf {

class ListView;

/// The rows of the two lists: one layout and one logic under two names.
inline constexpr std::string_view kJoinRow = "Focus_ShipExpedition_Item";
inline constexpr std::string_view kStartRow = "Focus2_ShipExpedition_Item";

/// Fills a rally's fleet list anew: the way to a first fleet while the player has none, and otherwise a row
/// for each free fleet, the oldest first, which `rowFor` makes from the fleet and its place from 1. Fleets
/// that are all away leave the list empty.
void fillRallyFleets(ListView& list, std::string_view rowModule,
                     const std::function<RallyFleetRow(const Shared<ArmyRecord>&, int)>& rowFor);

}  // namespace qf
