#pragma once

#include <cstddef>

// What feeding flagships to another gives, and how many a star-up takes: the server grants it and the
// screens preview it.
namespace qf {

/// The most flagships that one feed takes.
inline constexpr std::size_t kMostMaterials = 6;
/// A star-up gives up this many copies.
inline constexpr std::size_t kStarUpCopies = 5;

/// A material gives this share of its experience less for every star that it has fewer than the target.
inline constexpr double kLossPerStar = 0.15;

/// The experience that one material of `materialStar` stars gives a target of `targetStar`: all of `full`,
/// less `kLossPerStar` of it for every star that it has fewer.
[[nodiscard]] double fedExperience(double full, int targetStar, int materialStar);

}  // namespace qf
