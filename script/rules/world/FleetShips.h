#pragma once

#include <algorithm>

// A fleet's pace and the load of its ships: the fleet screens show them, the send list times a march by the
// pace, and the server checks the load against the flagship and flies the march at that pace.
namespace qf {

/// What a fleet's ships come to, stack by stack.
struct FleetShips {
    /// The pace of no ships at all, which holds no flagship back.
    static constexpr double kUnboundedSpeed = 9'999'999'999;

    double pace = kUnboundedSpeed;  ///< That of the slowest design.
    double load = 0;                ///< The tonnage of every ship.

    /// Adds `ships` of a design of that speed and tonnage.
    constexpr void add(double designSpeed, double designTonnage, double ships) {
        pace = std::min(pace, designSpeed);
        load += designTonnage * ships;
    }
};

/// A fleet flies at the pace of its slowest ship, or of its flagship when that is slower.
[[nodiscard]] constexpr double fleetPace(double flagshipSpeed, double shipsPace) {
    return std::min(flagshipSpeed, shipsPace);
}

}  // namespace qf
