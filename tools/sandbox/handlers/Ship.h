#pragma once

#include <string_view>
#include <vector>

#include "script/base/enum/Enum_Ship.h"
#include "script/network/server2client/Ship.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// The rows of the design sheet that are preset designs, which the yards offer without a drawing.
inline constexpr int kFirstPreset = 40'001;
inline constexpr int kLastPreset = 49'999;

/// The class of the defence platforms. Those after it are the alliance's.
inline constexpr int kPlatforms = toInt(ShipType::Type5);

/// The veteran's corvette design in service whose ships are partly in a fleet: a stack of that many ships,
/// in use, that the fleets are to hold.
inline constexpr auto kDesignInFleet = "Raptor";
inline constexpr Long kShipsOfDesignInFleet = 24;

struct ShipsState {
    static constexpr auto kKey = "ships";

    /// A design taken from Ship_Parts_Ship_Templet has its row's key as its id.
    std::vector<WireSoldierTemplate> designs;
    /// For each design, at most one stack at rest, and one for each fleet that has ships of it.
    std::vector<WireSoldier> stacks;
    WIRE_FIELDS(designs, stacks)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
};

/// The active, built-in design of a row of Ship_Parts_Ship_Templet.
[[nodiscard]] WireSoldierTemplate fixedDesign(Player& player, int rowId);

/// Whether the player has the technology for every part of a design.
[[nodiscard]] bool isResearched(Player& player, std::string_view parts);

/// A column of Ship_Parts_Ship_Parts, such as "Tonnage", summed over the parts of one ship.
[[nodiscard]] double partsTotal(const Cfg2Profile& sheets, std::string_view parts, std::string_view column);

/// Changes the number of ships of a design that are at rest, and pushes the stack.
void addFreeShips(Player& player, const WireSoldierTemplate& design, Long count);

}  // namespace qf::sandbox
