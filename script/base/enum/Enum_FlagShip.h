#pragma once

namespace qf {

/// The highest level of a flagship.
inline constexpr int MAXLEVEL = 50;

/// Hero_Type: an alliance's flagships are of their own type, and fodder only feeds the others.
enum class FlagShipType { Attack = 1, Defense, Platform, Alliance, Fodder };

}  // namespace qf
