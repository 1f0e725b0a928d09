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

/// An order of ships or platforms as the yard finds it: how many, how many one order may hold, and what
/// pays for it, the queue and resources A to D, or gold at once (with the resources that it still takes).
struct ProductionMeans {
    WorkMode mode = WorkMode::OnQueue;
    double count = 0;
    double room = 0;
    bool queueFree = false;
    std::array<double, 4> held{};
    std::array<double, 4> need{};
    double gold = 0;
    double price = 0;
};

/// The first reason to refuse an order, in the order the server checks them, or nothing. The order
/// sheets ask it before they send, and the server again before it takes the order.
[[nodiscard]] constexpr std::optional<ProductionResult> unaffordedProduction(const ProductionMeans& means) {
    if (means.count <= 0 || means.count > means.room) return ProductionResult::NoRoom;
    if (means.mode == WorkMode::ForGold) {
        if (means.gold < means.price) return ProductionResult::TooLittleGold;
    } else if (!means.queueFree) {
        return ProductionResult::QueueBusy;
    }
    if (!covers(means.held, means.need)) return ProductionResult::TooPoor;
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
