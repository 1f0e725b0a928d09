#pragma once

#include <cstdint>

#include "script/base/enum/Enum_Queue.h"
#include "script/base/enum/Enum_Ship.h"

// What the yards take to build ships: which queue, how long and how much gold to finish at once.
namespace qf {

/// The server's answer to an order of ships, CG_CREATE_SOLDIER. Built is a success too: the order was
/// finished at once.
enum class ProductionResult { Ordered = 1, NoSuchDesign, QueueBusy, TooPoor, Built, TooLittleGold, NoRoom };

/// The light yard builds the first two classes, the heavy yard the others.
[[nodiscard]] constexpr QueueType yardQueue(ShipType shipType) {
    return shipType == ShipType::Type1 || shipType == ShipType::Type2 ? QueueType::Light_Ship
                                                                      : QueueType::Heavy_ship;
}

/// Gold for each second of building that is skipped.
inline constexpr double kShipGoldPerSecond = 0.04;

/// The gold that finishes an order of `seconds` at once, rounded up.
[[nodiscard]] std::int64_t instantBuildGold(double seconds);

}  // namespace qf
