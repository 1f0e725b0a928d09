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

}  // namespace qf
