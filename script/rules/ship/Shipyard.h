#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/rules/city/Resources.h"

// What the yards take to build ships: which queue, how long and how much gold to finish at once.
namespace qf {

/// The server's answer to an order of ships, CG_CREATE_SOLDIER. Built is a success too: the order was
/// finished at once.
enum class ProductionResult { Ordered = 1, NoSuchDesign, QueueBusy, TooPoor, Built, TooLittleGold, NoRoom };

/// The first reason to refuse an order of `count` ships or platforms where one order may hold `room`, in
/// the order the server checks them, or nothing. Gold at once buys the time of ships, whose resources are
/// still paid. The order sheets ask it before they send, and the server again before it takes the order.
[[nodiscard]] constexpr std::optional<ProductionResult> unaffordedProduction(double count, double room,
                                                                             const Payment<4>& payment) {
    using enum ProductionResult;
    if (count <= 0 || count > room) return NoRoom;
    if (const auto lacking = shortfallOf(payment)) {
        return ShortfallCodes{.queue = QueueBusy, .gold = TooLittleGold, .resources = TooPoor}(*lacking);
    }
    return std::nullopt;
}

/// The light yard builds the first two classes, the heavy yard the others.
[[nodiscard]] constexpr QueueType yardQueue(ShipType shipType) {
    return shipType == ShipType::Type1 || shipType == ShipType::Type2 ? QueueType::Light_Ship
                                                                      : QueueType::Heavy_ship;
}

/// The yard that builds a class of ships: its building, whose effect says how many ships one order may
/// hold, and the effect that shortens the class's orders.
struct Shipyard {
    BuildingType building;
    Effect capacity;
    Effect timeReduction;
};

[[nodiscard]] constexpr std::optional<Shipyard> shipyardOf(ShipType shipType) {
    switch (shipType) {
        case ShipType::Type1: return Shipyard{BuildingType::LightShipyard, Effect::type16, Effect::type30};
        case ShipType::Type2: return Shipyard{BuildingType::LightShipyard, Effect::type16, Effect::type31};
        case ShipType::Type3: return Shipyard{BuildingType::HeavyShipyard, Effect::type17, Effect::type32};
        case ShipType::Type4: return Shipyard{BuildingType::HeavyShipyard, Effect::type17, Effect::type29};
        default: return std::nullopt;
    }
}

/// How many defence platforms the base has room for: this effect of the platforms' own building.
inline constexpr BuildingType kPlatformsBuilding = BuildingType::DefensePlatforms;
inline constexpr Effect kPlatformRoom = Effect::type18;

/// Gold for each second of building that is skipped.
inline constexpr double kShipGoldPerSecond = 0.04;

/// The gold that finishes an order of `seconds` at once, rounded up.
[[nodiscard]] std::int64_t instantBuildGold(double seconds);

}  // namespace qf
