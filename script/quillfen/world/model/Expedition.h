#pragma once

#include <optional>
#include <string>

#include "script/mvc/instance/model/profile/GalaxyGrid.h"

// What sending a fleet costs, and the server's answers to what the star panels ask.
namespace qf {

enum class ScoutResult { Started = 1, Busy = 6 };

enum class RelocationResult { Moved = 1 };

enum class SendResult {
    Sent = 1,
    FlagshipTired = 5,
    NoFuel = 6,
    Blocked = 26,
    FleetBusy = 27,
    NoTarget = 29,
    NotAtWar = 31,
    NoWar = 32,
    Unreachable = 33
};

/// The energy that every send takes from the flagship.
inline constexpr int kSendEnergy = 5;

/// A march to a star and what it burns. A fleet without a speed has neither time nor fuel, and needs none.
struct TravelFigures {
    std::optional<double> seconds;
    std::optional<double> fuel;
    /// Of the load limit, from 0; nothing without one.
    std::optional<double> loadPercent;

    [[nodiscard]] double fuelNeed() const { return fuel.value_or(0); }
};

struct FleetLoad {
    double speed = 0;
    double useTonnage = 0;
    std::optional<double> tonnage;
};

/// The VIP bonus shortens only the flights between the slots and the galaxy's edge, and the fuel burns for
/// the time after it. `vipBonus` is in ten-thousandths.
[[nodiscard]] TravelFigures travelFigures(FleetLoad fleet, StarPlace home, StarPlace target, double vipBonus);

/// The VIP speed bonus in force now, in ten-thousandths: 0 without a VIP record or once it has run out.
[[nodiscard]] double vipSpeedBonus();

/// The request's param: {"monsterType":3}.
[[nodiscard]] std::string sendParam(int monsterType);

}  // namespace qf
