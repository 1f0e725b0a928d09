#pragma once

#include "script/base/enum/Enum_Ship.h"
#include "script/stores/ShipParts.h"

namespace qf {

/// Which stats a ship card shows besides power, hull, speed and cargo: battleships and carriers have their
/// own, every other class the assault ships'.
enum class ShipStatBlock { Assault, Battleship, Mothership };

/// The production card's: the player's and the alliance's battleships and carriers alike.
[[nodiscard]] constexpr ShipStatBlock statBlockOf(ShipType type) {
    if (type == ShipType::Type3 || type == ShipType::Type8) return ShipStatBlock::Battleship;
    if (type == ShipType::Type4 || type == ShipType::Type9) return ShipStatBlock::Mothership;
    return ShipStatBlock::Assault;
}

/// The alliance's design card's: only the alliance's battleship and carrier have their own.
[[nodiscard]] constexpr ShipStatBlock allianceStatBlockOf(ShipType type) {
    if (type == ShipType::Type8) return ShipStatBlock::Battleship;
    if (type == ShipType::Type9) return ShipStatBlock::Mothership;
    return ShipStatBlock::Assault;
}

/// What a carrier's air wing deals: damage and its lower bound of every part of the air branch, all counted.
[[nodiscard]] double carrierDamage(const ShipBuild& ship);

}  // namespace qf
