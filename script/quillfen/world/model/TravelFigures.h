#pragma once

#include <optional>

namespace qf {

/// A march to a star and what it burns. A fleet without a speed has neither time nor fuel, and needs none.
struct TravelFigures {
    std::optional<double> seconds;
    std::optional<double> fuel;
    /// Of the load limit, from 0; nothing without one.
    std::optional<double> loadPercent;

    [[nodiscard]] double fuelNeed() const { return fuel.value_or(0); }
};

}  // namespace qf
