#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/base/enum/Enum_Build.h"
#include "script/rules/ship/PartsText.h"

namespace qf {

inline constexpr std::size_t kWeaponBranches = 4;

/// One value for each weapon branch, from Light to Air.
using BranchValues = std::array<double, kWeaponBranches>;

/// A branch's place in BranchValues; nothing for one that is no weapon branch.
[[nodiscard]] std::optional<std::size_t> weaponIndex(PartsAttType branch);

/// What a part gives and costs, and what a ship's parts add up to.
struct ShipStats {
    ShipStats& operator+=(const ShipStats& other);
    ShipStats& operator*=(double factor);

    double Parts_Rank = 0;
    double Hp = 0;
    double Armor = 0;
    double Shield = 0;
    double Speed = 0;
    double Store = 0;
    double Weapon_Set = 0;
    double Defense_Set = 0;
    double Tonnage = 0;
    double Damage = 0;
    double Start = 0;
    double Period = 0;
    double Lower = 0;
    double Air_Action = 0;
    double Carrier_Num = 0;
    double Air_Defense = 0;
    double Anti_Missile = 0;
    double Load_Use = 0;
    double Combat_Power = 0;
    double Time_Use = 0;
    double ResourceA_Use = 0;
    double ResourceB_Use = 0;
    double ResourceC_Use = 0;
    double ResourceD_Use = 0;

    // What research adds.
    double AddDamage = 0;
    double AddShield = 0;
    double AddArmor = 0;
    double AddAir_Defense = 0;
    double AddAnti_Missile = 0;
    double AddAir_Action = 0;
    double AddHp = 0;
    double AddStore = 0;
    double AddCombat_Power = 0;
};

/// A hull, weapon or defence part, as the sheet has it.
struct ShipPart : ShipStats {
    /// Without research. Nothing when the sheet has no such part.
    [[nodiscard]] static std::optional<ShipPart> read(int partId);

    /// Puts `value` into the research field of that kind, if there is one.
    void setResearchBonus(EffectType kind, double value);

    int id = 0;
    std::string Ship_Parts_Name;
    std::string Ship_Parts_Desc;
    std::string Parts_Icon;
    std::string Parts_Icon2;
    PartsType Ship_Parts_Type{};
    PartsAttType Parts_Branch{};
    int Ship_Branch = 0;  ///< A hull's ship class.
    int Ship_Type = 0;
    /// A hull's key, or the keys of the hulls that a part fits, joined by "|".
    std::string Ship_CanUse;
    int Target = 0;
    int Tec_Need = 0;  ///< The level-keyed technology that unlocks it.
    int Tec_Type = 0;
    int Tech_Homologous = 0;  ///< The technology that improves it.

    int level = 0;   ///< How far that technology is researched.
    double num = 0;  ///< In a ship, how many are fitted; the stats are then those of all of them.
};

/// One ship: the sum of its parts.
struct ShipBuild : ShipStats {
    void fit(ShipPart part, double count);

    BranchValues Param{};     ///< The attack.
    BranchValues AddParam{};  ///< What research adds to it.
    std::vector<ShipPart> shipparts;

    // The hull's.
    std::string name;
    std::string Parts_Icon;
    std::string Parts_Icon2;
};

}  // namespace qf
