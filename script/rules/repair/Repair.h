#pragma once

#include <array>
#include <optional>

#include "script/rules/city/Resources.h"

// What repairing ships takes, as a share of building them anew, and the server's answers to a repair.
namespace qf {

/// What a repair takes, as a share of building the ship anew.
inline constexpr double kRepairResourceShare = 0.5;
inline constexpr double kRepairTimeShare = 0.2;

enum class RepairType { Queued = 1, Instant };

/// NoBerth: the order holds more ships than the repair docks have berths.
enum class RepairResult { Ok = 1, NoShips, QueueBusy, TooPoor, TooLittleGold, NoBerth };

/// The first reason to refuse a repair of so many ships where the repair docks have so many berths, or
/// nothing: no ships, then what pays for it, then the berths. The repair sheet asks it to offer a repair
/// on the queue, and the server again before it takes the ships.
[[nodiscard]] constexpr std::optional<RepairResult> unaffordedRepair(double ships, double berths,
                                                                     const Payment<4>& payment) {
    using enum RepairResult;
    if (ships <= 0) return NoShips;
    if (const auto lacking = shortfallOf(payment)) {
        return ShortfallCodes{.queue = QueueBusy, .gold = TooLittleGold, .resources = TooPoor}(*lacking);
    }
    if (ships > berths) return NoBerth;
    return std::nullopt;
}

/// The time that repairing ships takes which would take `buildSeconds` to build anew, after research that
/// speeds repairs up by `speedBonus` ten-thousandths; 0 where the bonus would stop the clock altogether.
[[nodiscard]] double repairSeconds(double buildSeconds, double speedBonus);

}  // namespace qf
