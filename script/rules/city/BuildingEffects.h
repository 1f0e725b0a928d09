#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/network/Long.h"
#include "script/sheets/Cfg2Profile.h"

// The amounts that a building gives by its level, each found by the effect that names it, in whichever
// column of the level's row that effect stands.
namespace qf {

/// The flagships that the player may hold.
inline constexpr Effect kFlagshipBerths = Effect::type9;
/// What of each resource a raid cannot carry off.
inline constexpr Effect kHiddenFromRaiders = Effect::type10;
/// The drawn designs that the player may keep.
inline constexpr Effect kDesignsOnFile = Effect::type11;
/// The allies who may help one job.
inline constexpr Effect kAllianceHelps = Effect::type12;
/// How much the scouts see.
inline constexpr Effect kRadarLevel = Effect::type13;
/// The ships that one repair may hold.
inline constexpr Effect kRepairBerths = Effect::type19;
/// The fuel that one order of the refinery may hold.
inline constexpr Effect kFuelInOrder = Effect::type20;

/// The value of `effect` in the level row `levelKey`; 0 where the row does not name it.
[[nodiscard]] double levelEffect(const Cfg2Profile_Building_Building_LvUp& levels, Long levelKey,
                                 Effect effect);

}  // namespace qf
