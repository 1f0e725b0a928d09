#pragma once

namespace qf {

/// 1 to 4 are the player's ship classes, 5 is defense platforms, and 6 to 9 are the alliance's 1 to 4.
enum class ShipType { Type1 = 1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9 };

enum class ShipPartsBranch { Type1 = 1, Type2, Type3, Type4, Type5, Type6, Type7, Type8 };

/// The state of a stack of ships: idle, in a fleet, or lost.
enum class StageType { Free = 1, Use, Die };

/// What the alliance ship exchange offers.
enum class UnionShipType { UnionHero = 4, UnionType6 = 6, UnionType7, UnionType8, UnionType9 };

}  // namespace qf
