#pragma once

// The server's answers to a scout or a send, and what a send takes from the flagship.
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

}  // namespace qf
