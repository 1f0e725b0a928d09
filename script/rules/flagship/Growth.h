#pragma once

// How a flagship's hull and tonnage grow with its level and its stars: the flagship screens show it and the
// server checks a fleet's load against it.
namespace qf {

/// A flagship's stats grow by this share of their one-star value for each star above the first.
inline constexpr double kGainPerStar = 0.15;

/// A stat of a flagship at `level` and `star`, from its value at the first level and one star and what each
/// level adds; unrounded.
[[nodiscard]] constexpr double grown(int level, int star, double base, double gainPerLevel) {
    return (base + gainPerLevel * (level - 1.0)) * (1 + kGainPerStar * (star - 1.0));
}

}  // namespace qf
