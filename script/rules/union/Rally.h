#pragma once

// How many fleets an alliance's rally holds, what a start from home costs, and the server's answers to a
// start or a join.
namespace qf {

/// What the server answers to a start or a join of a rally.
enum class RallyResult { Ok = 1, Over, Full, AlreadyIn, FleetBusy, NoFuel, FlagshipTired, NotMember };

/// The fuel that a start from home needs, however far the target.
inline constexpr double kRallyStartFuel = 600;

/// A rally holds this many fleets for each level of the player's alliance.
inline constexpr int kFleetsPerLevel = 10;

/// `kFleetsPerLevel` for each level of the player's alliance.
[[nodiscard]] int rallyCapacity(int leagueLevel);

}  // namespace qf
