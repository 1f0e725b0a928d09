#pragma once

#include "script/component/ResourceCost.h"

namespace qf {

/// What an amount of fuel takes: resources and time on the queue, or gold for having it at once.
struct FuelPrice {
    ResourceCost resources{};
    double seconds = 0;
    Long gold = 0;
};

[[nodiscard]] FuelPrice fuelPrice(Long amount);

/// The most fuel in one order; 0 until a fuel plant stands.
[[nodiscard]] Long fuelOrderLimit();

}  // namespace qf
