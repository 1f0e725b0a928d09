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

enum class RepairResult { Ok = 1, NoShips, QueueBusy, TooPoor, TooLittleGold };

/// A repair as the order finds it: how many ships it takes, and what pays for it, the repair queue and
/// resources A to D, or gold at once.
struct RepairMeans {
    RepairType type = RepairType::Queued;
    double ships = 0;
    bool queueFree = false;
    std::array<double, 4> held{};
    std::array<double, 4> need{};
    double gold = 0;
    double price = 0;
};

/// The first reason to refuse a repair, in the order the server checks them, or nothing. The repair sheet
/// asks it to offer a repair on the queue, and the server again before it takes the ships.
[[nodiscard]] constexpr std::optional<RepairResult> unaffordedRepair(const RepairMeans& means) {
    if (means.ships <= 0) return RepairResult::NoShips;
    if (means.type == RepairType::Instant) {
        if (means.gold < means.price) return RepairResult::TooLittleGold;
        return std::nullopt;
    }
    if (!means.queueFree) return RepairResult::QueueBusy;
    if (!covers(means.held, means.need)) return RepairResult::TooPoor;
    return std::nullopt;
}

/// The time that repairing ships takes which would take `buildSeconds` to build anew, after research that
/// speeds repairs up by `speedBonus` ten-thousandths; 0 where the bonus would stop the clock altogether.
[[nodiscard]] double repairSeconds(double buildSeconds, double speedBonus);

}  // namespace qf
