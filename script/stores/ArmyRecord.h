#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/base/enum/Enum_Army.h"
#include "script/network/server2client/Army.h"
#include "script/rules/world/FleetShips.h"
#include "script/stores/ShipParts.h"

namespace qf {

struct HeroRecord;

/// One slot of a fleet.
struct ShipStack {
    Long templateId = 0;  ///< The design's `id`.
    Long num = 0;

    bool operator==(const ShipStack&) const = default;
};

/// Reads a fleet's composition: [{"templateId":"17","num":40}]. Text that is no JSON array has no stacks.
[[nodiscard]] std::vector<ShipStack> readSoldiers(std::string_view text);
[[nodiscard]] std::string soldiersText(std::span<const ShipStack> stacks);

struct FleetStats {
    double Combat_Power = 0;
    double Store = 0;
    double Shield = 0;
    double Armor = 0;
    double Air_Defense = 0;
    double Anti_Missile = 0;
    double Air_Action = 0;
    BranchValues attack{};
};

/// What a fleet's ships add up to, without the flagship.
struct ArmyParam : FleetStats {
    double Tonnage = 0;
    double Speed = FleetShips::kUnboundedSpeed;  ///< Of the slowest ship.
};

/// The player's research strengthens the player's fleets, but not the alliance's.
enum class ResearchBonus { Counted, LeftOut };

/// A fleet, the player's or the alliance's. An update changes it in place. Its stats are those of the ships
/// and the flagship together; like the fields from `icon` on, they are set only once the flagship is known.
struct ArmyRecord : FleetStats {
    /// Takes the server's fields, and sums the stacks whose design the ship store holds.
    void assign(const WireArmy& entry, ResearchBonus research);

    /// Adds the flagship to the ships' sums.
    void setFlagship(const HeroRecord& hero);

    Long id = 0;
    Long heroId = 0;
    std::vector<ShipStack> soldiers;
    /// Nothing for a fleet that is only being drawn up.
    std::optional<ArmyStateType> flag;
    std::string name;
    Long createArmyTime = 0;
    Long lastUpdateTime = 0;
    Long ton = 0;  ///< Its cargo, as the server counts it.

    int curSeleNum = 0;  ///< The number of stacks.
    ArmyParam param;

    std::string icon;
    double Speed = 0;
    std::optional<double> Tonnage;  ///< The most that its ships may weigh.
    double UseTonnage = 0;
};

}  // namespace qf
