#pragma once

namespace qf {

/// The highest level of a flagship.
inline constexpr int MAXLEVEL = 50;

enum class FlagShipType { Attack = 1, Defense, Platform };

}  // namespace qf
