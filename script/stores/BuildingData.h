#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "script/base/enum/Enum_Build.h"

namespace qf {

struct BuildingEffect {
    Effect id{};
    double value = 0;
    std::string desc;
};

/// One level of a kind of building: what reaching it costs, and what it then gives.
struct BuildingLevel {
    int id = 0;  ///< The level-keyed id.
    int Building_ID = 0;
    int Building_Lv = 0;
    double Need_Time = 0;                   ///< Seconds, before reductions.
    std::array<double, 4> Need_resource{};  ///< Resources A to D.
    /// The level-keyed ids of the buildings needed; 0 for none.
    std::array<int, BuildingRequireCount> Building_Require{};
    /// By column; an unused one has the id 0.
    std::array<BuildingEffect, BuildingEffectCount> Building_Effect{};
    std::string Building_Icon;
    std::string Building_Mod;
    std::string Building_special;
    std::string Building_Special_point;
};

/// What the sheets say of a kind of building at one level. Level 0, not yet built, reads as level 1.
struct BuildingData : BuildingLevel {
    int buildingId = 0;
    int level = 0;
    /// For a screen to fill in from the building that it shows.
    int indexId = 0;
    BuildingState state = BuildingState::Idle;

    std::string Building_Name;
    std::string Building_Desc;
    int Building_Type = 0;   ///< The foundation that it needs.
    int Building_Limit = 0;  ///< How many a city may have.
    int Level_limit = 0;
    bool Building_Remove = false;  ///< Whether it may be demolished.

    /// The next step; at the highest level, that level again.
    BuildingLevel update;
};

/// Nothing when a sheet lacks the kind, the level or the next step.
[[nodiscard]] std::optional<BuildingData> readBuildingData(int buildingId, int level);

/// The level's effects in column order, without the unused columns.
[[nodiscard]] std::vector<BuildingEffect> readBuildingEffects(int buildingId, int level);

}  // namespace qf
