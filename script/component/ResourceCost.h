#pragma once

#include <array>

#include "script/component/SystemConfig.h"
#include "script/network/Long.h"

namespace qf {

class Text;

/// A price in the city's resources A to D.
using ResourceCost = std::array<double, 4>;

[[nodiscard]] ResourceCost multiplied(ResourceCost each, Long count);

/// The city's stock of the four.
[[nodiscard]] ResourceCost cityStock();

/// Whether the city's stock covers all four.
[[nodiscard]] bool cityCanPay(const ResourceCost& cost);

/// How many the city can pay for, `limit` at most. A resource that costs nothing sets no limit.
[[nodiscard]] Long affordableCount(const ResourceCost& each, Long limit);

struct CostColors {
    Color covered = SystemConfig::WHITE_COLOR3B;
    Color lacking = SystemConfig::RED_COLOR3B;
};

/// Writes each amount into its label, coloured by whether the city holds that much.
void showResourceCost(const std::array<Text*, 4>& labels, const ResourceCost& cost, CostColors colors = {});

}  // namespace qf
