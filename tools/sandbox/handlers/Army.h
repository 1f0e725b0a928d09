#pragma once

#include "script/network/server2client/Army.h"
#include "script/network/server2client/Ship.h"
#include "script/rules/world/FleetShips.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// An element of a fleet's `soldiers`, for wire::toJson and wire::fromJson.
struct FleetStack {
    /// The design's id, in decimal.
    std::string templateId;
    int num{};
    WIRE_FIELDS(templateId, num)
};

struct ArmiesState {
    static constexpr auto kKey = "armies";

    /// A fleet's stacks in ShipsState have its id as their `param`.
    std::vector<WireArmy> armies;
    WIRE_FIELDS(armies)

    void seedVeteran(Player& player);
};

/// A fleet's stacks, as its `soldiers` list them; none for a text that is no list of them.
[[nodiscard]] std::vector<FleetStack> stacksOf(const WireArmy& army);

/// The player's design of that id, in decimal; null for none.
[[nodiscard]] WireSoldierTemplate* designOf(Player& player, std::string_view templateId);

/// The pace and the load of the fleet's ships, by the rules that the fleet screens go by.
[[nodiscard]] FleetShips shipsOf(Player& player, const WireArmy& army);

/// The cargo room of the stacks' ships.
[[nodiscard]] Long cargoOf(Player& player, const std::vector<FleetStack>& stacks);

/// Gives each fleet the cargo room of its ships by the bonuses in force now, and pushes each fleet whose room
/// has changed: research, a building, a buff or a VIP level that raises it reaches the fleets formed before.
void refreshCargo(Player& player);

/// After a battle: the fleet keeps of each design only the ships that `left` names (all of a design that it
/// does not name), and the lost ones are gone from its stacks and its cargo space.
void keepShips(Player& player, WireArmy& army, const std::vector<FleetStack>& left);

}  // namespace qf::sandbox
