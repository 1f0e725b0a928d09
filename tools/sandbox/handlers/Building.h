#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/network/server2client/City.h"
#include "script/rules/city/BuildingEffects.h"
#include "script/stores/LevelKey.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

struct BuildingsState {
    static constexpr auto kKey = "buildings";

    /// One for each plot that is not empty.
    std::vector<WireBuilding> buildings;
    WIRE_FIELDS(buildings)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
};

/// The building's row of Building_Building_LvUp.
[[nodiscard]] inline Long levelKey(const WireBuilding& building) {
    return LevelKey{building.buildingId, building.level}.key();
}

/// Whether a requirement, kind x 1000 + level or 0 for none, is met.
[[nodiscard]] bool hasBuilding(Player& player, int requirement);

[[nodiscard]] double buildingEffect(Player& player, Effect effect);
/// The effect summed over the buildings of one type.
[[nodiscard]] double buildingEffect(Player& player, BuildingType building, Effect effect);

}  // namespace qf::sandbox
