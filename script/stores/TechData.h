#pragma once

#include <array>
#include <optional>
#include <string>

#include "script/base/enum/Enum_Build.h"
#include "script/rules/tech/Research.h"

namespace qf {

/// What the sheets say of a technology at one level.
struct TechData {
    int techId = 0;
    int level = 0;

    std::string Tec_Name;
    std::string Tec_Effect_Desc;
    std::string Tec_Icon;
    std::string Tec_Type_Name;
    TecType Tec_Type{};
    int Tec_Little_Type = 0;  ///< Its group within the tree.
    /// What level 1 needs: a building's level-keyed id, or in the alliance's trees an alliance level.
    int Tec_Building = 0;
    int Level_Limit = 0;

    // The rest is the level's own, and all zero at level 0.
    Effect Effect_ID{};
    double Effect_Value = 0;
    int Table_Type = 0;
    double Need_Time = 0;                               ///< Seconds, before reductions.
    std::array<double, 4> Need_resource{};              ///< Resources A to D.
    std::array<double, 3> Need_Tech_Resource{};         ///< Research resources A to C.
    std::array<double, 3> Need_League_Tech_Resource{};  ///< The alliance's research resources A to C.
    /// The level-keyed ids of the technologies needed; 0 for none.
    std::array<int, 4> Tec_Require{};
};

/// Nothing when a sheet lacks the technology or, above level 0, the level.
[[nodiscard]] std::optional<TechData> readTechData(int techId, int level);

}  // namespace qf
