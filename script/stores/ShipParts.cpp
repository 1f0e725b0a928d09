/*
 * Reads ship parts from the sheet and adds them up into a ship. Tables of member pointers name the
 * stats, so reading, adding and scaling all walk the same lists. A part's research bonuses must be
 * set before it is fitted, because fitting scales the part with its bonuses and adds the result to
 * the ship there and then.
 */
#include "script/stores/ShipParts.h"

#include <utility>

#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

using S = ShipStats;
using Stat = double ShipStats::*;

// Serves both for reading the sheet by column name and for the arithmetic. A stat that is missing
// here would stay 0 when a part is read and be left out of sums and scaling.
constexpr std::pair<std::string_view, Stat> kColumns[]{
    {"Parts_Rank", &S::Parts_Rank},
    {"Hp", &S::Hp},
    {"Armor", &S::Armor},
    {"Shield", &S::Shield},
    {"Speed", &S::Speed},
    {"Store", &S::Store},
    {"Weapon_Set", &S::Weapon_Set},
    {"Defense_Set", &S::Defense_Set},
    {"Tonnage", &S::Tonnage},
    {"Damage", &S::Damage},
    {"Start", &S::Start},
    {"Period", &S::Period},
    {"Lower", &S::Lower},
    {"Air_Action", &S::Air_Action},
    {"Carrier_Num", &S::Carrier_Num},
    {"Air_Defense", &S::Air_Defense},
    {"Anti_Missile", &S::Anti_Missile},
    {"Load_Use", &S::Load_Use},
    {"Combat_Power", &S::Combat_Power},
    {"Time_Use", &S::Time_Use},
    {"ResourceA_Use", &S::ResourceA_Use},
    {"ResourceB_Use", &S::ResourceB_Use},
    {"ResourceC_Use", &S::ResourceC_Use},
    {"ResourceD_Use", &S::ResourceD_Use},
};

// Says which field holds the bonus of each kind of effect. A kind that is not listed changes
// nothing when it is set.
constexpr std::pair<EffectType, Stat> kBonuses[]{
    {EffectType::Damage, &S::AddDamage},
    {EffectType::Shield, &S::AddShield},
    {EffectType::Armor, &S::AddArmor},
    {EffectType::Air_Defense, &S::AddAir_Defense},
    {EffectType::Anti_Missile, &S::AddAnti_Missile},
    {EffectType::Air_Action, &S::AddAir_Action},
    {EffectType::Hp, &S::AddHp},
    {EffectType::Store, &S::AddStore},
};

void forEachStat(const auto& visit) {
    for (const auto& column : kColumns) {
        visit(column.second);
    }
    for (const auto& bonus : kBonuses) {
        visit(bonus.second);
    }
    // This field has neither a sheet column nor an effect kind, so without this line it would be
    // skipped when parts are added or scaled.
    visit(&S::AddCombat_Power);
}

}  // namespace

// Light gives 0, and later branches count up from there. The range check keeps the result usable
// as an index into BranchValues.
std::optional<std::size_t> weaponIndex(PartsAttType branch) {
    if (branch < PartsAttType::Light || branch > PartsAttType::Air) return std::nullopt;
    return static_cast<std::size_t>(toInt(branch) - toInt(PartsAttType::Light));
}

ShipStats& ShipStats::operator+=(const ShipStats& other) {
    forEachStat([&](Stat stat) { this->*stat += other.*stat; });
    return *this;
}

ShipStats& ShipStats::operator*=(double factor) {
    forEachStat([&](Stat stat) { this->*stat *= factor; });
    return *this;
}

std::optional<ShipPart> ShipPart::read(int partId) {
    const auto& sheet = l_cfg2profile->ship_Parts_Ship_Parts;
    if (!sheet.hasRow(partId)) return std::nullopt;

    // The research fields, the level and the count are not in the sheet and keep their zeros here.
    ShipPart part;
    for (const auto& [column, stat] : kColumns) {
        part.*stat = sheet.numberAt(partId, column);
    }
    part.id = partId;
    part.Ship_Parts_Name = sheet.getShipPartsName(partId);
    part.Ship_Parts_Desc = sheet.getShipPartsDesc(partId);
    part.Parts_Icon = sheet.getPartsIcon(partId);
    part.Parts_Icon2 = sheet.getPartsIcon2(partId);
    part.Ship_Parts_Type = PartsType{sheet.getShipPartsType<int>(partId)};
    part.Parts_Branch = PartsAttType{sheet.getPartsBranch<int>(partId)};
    part.Ship_Branch = sheet.getShipBranch<int>(partId);
    part.Ship_Type = sheet.getShipType<int>(partId);
    part.Ship_CanUse = sheet.getShipCanUse(partId);
    part.Target = sheet.getTarget<int>(partId);
    part.Tec_Need = sheet.getTecNeed<int>(partId);
    part.Tec_Type = sheet.getTecType<int>(partId);
    part.Tech_Homologous = sheet.getTechHomologous<int>(partId);
    return part;
}

void ShipPart::setResearchBonus(EffectType kind, double value) {
    for (const auto& [served, stat] : kBonuses) {
        // Assigns instead of adding, so setting the same kind again replaces the earlier value.
        if (served == kind) this->*stat = value;
    }
}

// Takes its own copy of the part, since the stats are scaled in place. With Damage 10, AddDamage 2
// and a count of 3, a weapon is stored with 30 and 6, and its branch gains 30 in Param and 6 in
// AddParam, if its air stats are 0.
void ShipBuild::fit(ShipPart part, double count) {
    part.num = count;
    part *= count;
    *this += part;
    // A hull gives the ship its name and icons but nothing to the branch values, whatever its
    // branch. Its stats are already in the sum.
    if (part.Ship_Parts_Type == PartsType::Body) {
        name = part.Ship_Parts_Name;
        Parts_Icon = part.Parts_Icon;
        Parts_Icon2 = part.Parts_Icon2;
    } else if (const auto branch = weaponIndex(part.Parts_Branch)) {
        Param[*branch] += part.Damage + part.Air_Action;
        AddParam[*branch] += part.AddDamage + part.AddAir_Action;
    }
    // Comes last because the move empties the part that the lines above read.
    shipparts.push_back(std::move(part));
}

}  // namespace qf
