#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/network/server2client/City.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

struct CityState {
    static constexpr auto kKey = "city";

    int galaxyId = kHomeGalaxy;
    int posZ = kHomeSlot;
    /// The moment up to which the mines' yield has been paid.
    Long producedUntil{};
    WIRE_FIELDS(galaxyId, posZ, producedUntil)

    void seedNew(Player& player) { producedUntil = player.now(); }
};

/// What the client is told of the base: where it is, and its stores.
[[nodiscard]] GetCityInfoBackMessage cityInfo(Player& player);

/// What the mines of one of the four basic resources (1 to 4) yield an hour, bonuses included; 0 for another.
[[nodiscard]] double hourlyYield(Player& player, int resource);

/// The sum of an effect over the player's buildings, technologies and running buffs.
[[nodiscard]] double effectValue(Player& player, Effect effect);

}  // namespace qf::sandbox
