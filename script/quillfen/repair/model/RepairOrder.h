#pragma once

#include <vector>

#include "script/component/ResourceCost.h"
#include "script/network/client2server/Ship.h"
#include "script/rules/repair/Repair.h"
#include "script/stores/Profile_Repair.h"

namespace qf {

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
