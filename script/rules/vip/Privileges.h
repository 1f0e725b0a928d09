#pragma once

#include <array>

#include "script/rules/tech/Bonuses.h"
#include "script/rules/tech/Effects.h"
#include "script/sheets/Cfg2Profile.h"

// The privilege lines of the VIP levels that add to an effect, beside what buildings, research and buffs add
// to it. The other lines give a figure of their own (the free finish, the resource yield, the fleet speed,
// the alliance donations) and are read where that figure is made.
namespace qf {

/// Raises the experience that a flagship gains from items.
inline constexpr Effect kFlagshipExperience = Effect::type41;

struct VipPrivilege {
    int line;  ///< The column `vip_effect_value<line>` of the level's row.
    Effect effect;
};

inline constexpr std::array kVipPrivileges{
    VipPrivilege{1, kFlagshipExperience}, VipPrivilege{5, kGatheringSpeed}, VipPrivilege{6, kFleetCargo},
    VipPrivilege{7, kRepairSpeed},        VipPrivilege{8, kFleetDefense},   VipPrivilege{9, kFleetAttack},
};

/// What a VIP of `level` adds to `effect`, in the effect's unit; 0 at level 0, for a VIP that has run out.
[[nodiscard]] double vipEffect(const Cfg2Profile_VIP_vip_privilege& privileges, int level, Effect effect);

}  // namespace qf
