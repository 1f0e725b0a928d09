#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/rules/queue/TimeReduction.h"

// The research bonuses that the server applies where it makes the result: a battle, a gathering, a fleet's
// cargo, a won fight's salvage. The reports and lists that it sends carry them; the client computes none.
namespace qf {

inline constexpr Effect kGatheringSpeed = Effect::type35;
inline constexpr Effect kFleetCargo = Effect::type36;
inline constexpr Effect kFleetAttack = Effect::type37;
inline constexpr Effect kFleetDefense = Effect::type38;
inline constexpr Effect kHullStrength = Effect::type39;
inline constexpr Effect kPlatformAttack = Effect::type40;
inline constexpr Effect kSalvage = Effect::type44;

/// `amount` raised by a bonus of `bonus` ten-thousandths.
[[nodiscard]] constexpr double raisedBy(double amount, double bonus) {
    return amount * (1 + bonus / kWholeEffect);
}

/// How long work of `seconds` takes at a pace raised by `bonus`; as long as it was where the bonus would
/// stop the work altogether.
[[nodiscard]] constexpr double quickenedBy(double seconds, double bonus) {
    const double pace = 1 + bonus / kWholeEffect;
    return pace > 0 ? seconds / pace : seconds;
}

/// What research makes of one side's fleets in battle, each in ten-thousandths.
struct BattleBonus {
    double attack = 0;   ///< Raises the damage that its ships deal.
    double defense = 0;  ///< Lowers the damage that they take.
    double hull = 0;     ///< Raises their hull.

    [[nodiscard]] constexpr double dealt(double damage) const { return raisedBy(damage, attack); }
    [[nodiscard]] constexpr double taken(double damage) const { return quickenedBy(damage, defense); }
    [[nodiscard]] constexpr double hullOf(double base) const { return raisedBy(base, hull); }
    /// A side's strength, on which the battle turns, raised by all three.
    [[nodiscard]] constexpr double strength(double base) const {
        return raisedBy(raisedBy(raisedBy(base, attack), defense), hull);
    }
};

}  // namespace qf
