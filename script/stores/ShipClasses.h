#pragma once

#include <array>

#include "script/base/enum/Enum_Ship.h"
#include "script/network/Long.h"

namespace qf {

/// The classes that fleets are made of, in the order of the fleet editor's tabs.
inline constexpr std::array kOwnShipTypes{ShipType::Type1, ShipType::Type2, ShipType::Type3, ShipType::Type4};
inline constexpr std::array kLeagueShipTypes{ShipType::Type6, ShipType::Type7, ShipType::Type8,
                                             ShipType::Type9};

/// From one of the player's classes to the alliance's class of the same kind.
inline constexpr int kLeagueShipTypeOffset = 5;

inline constexpr ShipType kDefensePlatform = ShipType::Type5;

// Ask the server for the designs of one class.
void requestOwnTemplates(ShipType shipType);
void requestLeagueTemplates(ShipType shipType, Long leagueId);

/// Asks for the designs of the player's four fleet classes.
void requestFleetTemplates();

}  // namespace qf
