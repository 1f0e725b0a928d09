#pragma once

#include <cmath>
#include <optional>

// The server's answers to a scout or a send, and what a send takes from the flagship and the city: the list
// that sends promises the time and the fuel, and the server makes the march by the same rule.
namespace qf {

enum class ScoutResult { Started = 1, NoSuchStar, Busy = 6 };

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

/// What refuses a send that the city's fuel or the flagship's energy cannot pay for, fuel first; nothing for
/// one that they can. The send list asks it before it sends, and the server again before it starts the
/// march. A fleet of no flagship, `energy` none, spends no energy.
[[nodiscard]] constexpr std::optional<SendResult> unaffordedSend(double fuelHeld, double fuelNeed,
                                                                 std::optional<int> energy) {
    if (fuelHeld < fuelNeed) return SendResult::NoFuel;
    if (energy && *energy < kSendEnergy) return SendResult::FlagshipTired;
    return std::nullopt;
}

/// How a fleet on a march is brought back: along its way, or at once for diamonds (a fleet that flies out or
/// reinforces), which also ends a stay at a star.
enum class RecallOption { Recall = 1, Now = 2 };

/// What bringing a fleet home at once costs while it flies out or reinforces, in diamonds.
inline constexpr int kRecallNowPrice = 100;

/// The fuel that a march burns for each ton of ships on it and each second of its flight.
inline constexpr double kFuelPerTonSecond = 0.00017;
/// The VIP's speed bonus counts in ten-thousandths.
inline constexpr double kSpeedBonusScale = 10000;

/// A fleet's speed on a march: that of its slowest ship or its flagship, raised by a running VIP's bonus
/// (`vip_effect_value4`; 0 once the VIP has run out).
[[nodiscard]] inline double marchSpeed(double fleetSpeed, double vipBonus) {
    return fleetSpeed * (1 + vipBonus / kSpeedBonusScale);
}

/// What a march of so many seconds burns, multiplied left to right and rounded up.
[[nodiscard]] inline double marchFuel(double useTonnage, double seconds) {
    return std::ceil(useTonnage * seconds * kFuelPerTonSecond);
}

}  // namespace qf
