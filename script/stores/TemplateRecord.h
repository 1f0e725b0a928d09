#pragma once

#include <map>
#include <memory>
#include <optional>

#include "script/base/enum/Enum_Ship.h"
#include "script/network/server2client/Ship.h"
#include "script/stores/RecordTable.h"
#include "script/stores/ShipParts.h"

namespace qf {

/// The ships that were built from one design.
struct ShipStock {
    /// Takes in a free stack or one in a fleet, and ignores any other. A stack in a fleet that holds no ships
    /// is gone; of new ones, no more are kept than `mostInFleets` (0 for no limit), since no more fleets
    /// could hold them. False when the stack was not kept.
    bool record(const WireSoldier& stack, std::size_t mostInFleets = 0);

    /// Nothing until a free stack has arrived.
    std::optional<Long> FreeNum;
    Long UseNum = 0;

    std::optional<WireSoldier> free;
    std::map<Long, WireSoldier> inUse;
};

/// A ship design, the player's or the alliance's. An update changes it in place.
struct TemplateRecord : WireSoldierTemplate, ShipBuild {
    ShipStock ship;
};

using TemplateTable = RecordTable<Long, TemplateRecord>;

/// The designs by class. The ship store shares the tables of the alliance's classes with the alliance ship
/// store, so that both see the same stock.
using TemplatesByClass = std::map<ShipType, std::shared_ptr<TemplateTable>>;

/// The class's table, added empty when there is none.
TemplateTable& obtainTable(TemplatesByClass& templates, ShipType shipType);

}  // namespace qf
