#pragma once

#include <vector>

#include "script/component/ResourceCost.h"
#include "script/network/client2server/Ship.h"
#include "script/stores/Profile_Repair.h"

namespace qf {

/// What a repair takes, as a share of building the ship anew.
inline constexpr double kRepairResourceShare = 0.5;
inline constexpr double kRepairTimeShare = 0.2;

enum class RepairType { Queued = 1, Instant };

/// Fractions are kept; only the price is rounded, up.
struct RepairCost {
    ResourceCost resources{};
    double seconds = 0;
    Long gold = 0;  ///< The price of an instant repair.
};

/// How many of each picked design are to be repaired. At first, all of them.
class RepairOrder {
public:
    RepairOrder() = default;
    explicit RepairOrder(const Records<RepairRecord>& picked);

    [[nodiscard]] bool empty() const { return lines_.empty(); }
    [[nodiscard]] Long damagedCount() const;

    /// Shares the ships out among the designs, filling the lowest class first.
    void setCount(Long count);

    /// `speedBonus` is in ten-thousandths.
    [[nodiscard]] RepairCost cost(double speedBonus) const;
    /// Lists every design, even one of which no ship is to be repaired.
    [[nodiscard]] RepairShipMessage toRequest(RepairType type) const;

private:
    struct Line {
        Shared<RepairRecord> ships;
        Long count = 0;
    };

    std::vector<Line> lines_;
};

/// By how many ten-thousandths the player's research speeds repairs up.
[[nodiscard]] double repairSpeedBonus();

}  // namespace qf
