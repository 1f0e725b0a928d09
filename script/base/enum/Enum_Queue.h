#pragma once

namespace qf {

enum class QueueType {
    Build = 1001,
    Science = 1002,
    Light_Ship = 1003,
    Heavy_ship = 1004,
    Fuel_production = 1005,
    Ship_Repair = 1006,
    March = 1007,
    Recall = 1008,
    Daily_tasks = 1009,
    Defense_platform = 1010,
    Investigation = 1011,
};

/// Whether the number is one of the kinds above.
[[nodiscard]] constexpr bool isQueueType(int number) {
    return number >= static_cast<int>(QueueType::Build) &&
           number <= static_cast<int>(QueueType::Investigation);
}

}  // namespace qf
