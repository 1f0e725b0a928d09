#pragma once

// What repairing ships takes, as a share of building them anew, and the server's answers to a repair.
namespace qf {

/// What a repair takes, as a share of building the ship anew.
inline constexpr double kRepairResourceShare = 0.5;
inline constexpr double kRepairTimeShare = 0.2;

enum class RepairType { Queued = 1, Instant };

/// NoBerth: the order holds more ships than the repair docks have berths.
enum class RepairResult { Ok = 1, NoShips, QueueBusy, TooPoor, TooLittleGold, NoBerth };

/// The time that repairing ships takes which would take `buildSeconds` to build anew, after research that
/// speeds repairs up by `speedBonus` ten-thousandths; 0 where the bonus would stop the clock altogether.
[[nodiscard]] double repairSeconds(double buildSeconds, double speedBonus);

}  // namespace qf
