/*
 * Sums what a monster group fields, from the sheets, and derives how much of a boss is left.
 * groupStrength starts from the flagship and adds each stack as one ship's strength times its
 * count, using the operators of Strength. The boss functions take plain numbers: remainingShips
 * gives the ships left and groupShips the number at the start, which fit bossPercent and
 * bossPower. Computing strength may also ask for tech information, so it is not a pure lookup.
 */
#include "script/quillfen/world/model/MonsterStrength.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Tech.h"

namespace qf {

// A stat added to Strength must be added here and in the scaling below, or group totals will leave
// it out.
Strength& Strength::operator+=(const Strength& other) {
    Air_Defense += other.Air_Defense;
    Anti_Missile += other.Anti_Missile;
    Armor += other.Armor;
    Shield += other.Shield;
    Combat_Power += other.Combat_Power;
    for (std::size_t i = 0; i < Damage.size(); ++i)
        Damage[i] += other.Damage[i];
    return *this;
}

Strength& Strength::operator*=(double factor) {
    // Pointers let the loop change the members themselves; a list of plain values would scale
    // copies.
    for (double* each : {&Air_Defense, &Anti_Missile, &Armor, &Shield, &Combat_Power})
        *each *= factor;
    for (double& each : Damage)
        each *= factor;
    return *this;
}

std::optional<Strength> heroStrength(int heroId) {
    // Id 0 stands for no flagship, which callers can tell from a flagship whose stats are all 0.
    if (heroId == 0) return std::nullopt;
    const auto& heroes = l_cfg2profile->hero_Hero;
    const auto& equipment = l_cfg2profile->item_Item_Equip;
    // The flagship's row has only the power of the five stats.
    Strength hero{.Combat_Power = heroes.getCombatPower(heroId)};
    // The equipment is a list of ids joined by "|"; a piece that is no whole number is skipped and
    // the rest still count.
    for (const std::string& piece : StringUtil::split(heroes.getHeroEquip(heroId), '|')) {
        const auto id = toWholeNumber(piece);
        if (!id) continue;
        hero.Air_Defense += equipment.getAirDefense(*id);
        hero.Anti_Missile += equipment.getAntiMissile(*id);
        hero.Armor += equipment.getArmor(*id);
        hero.Shield += equipment.getShield(*id);
        hero.Combat_Power += equipment.getCombatPower(*id);
        const int branch = equipment.getItemBranch<int>(*id);
        // Branches count from 1 and the array from 0, so branch 1 adds to Damage[0] and branch 4
        // to Damage[3]. The range check keeps any other branch from writing outside the array.
        if (branch >= 1 && branch <= static_cast<int>(hero.Damage.size()))
            hero.Damage[static_cast<std::size_t>(branch - 1)] += equipment.getDamage(*id);
    }
    return hero;
}

std::optional<Strength> shipStrength(int templateId) {
    if (templateId == 0) return std::nullopt;
    l_profile->tech->askForTechInfo();
    const ShipBuild ship =
        l_profile->ship->parts2Ship(l_cfg2profile->ship_Parts_Ship_Templet.getParts(templateId));
    Strength one{.Air_Defense = ship.Air_Defense,
                 .Anti_Missile = ship.Anti_Missile,
                 .Armor = ship.Armor,
                 .Shield = ship.Shield,
                 .Combat_Power = ship.Combat_Power};
    // Takes as many entries of Param as Damage holds, in the same order.
    for (std::size_t i = 0; i < one.Damage.size(); ++i)
        one.Damage[i] = ship.Param[i];
    return one;
}

Strength groupStrength(int groupId) {
    const auto& groups = l_cfg2profile->monster_Monster_Group;
    Strength group = heroStrength(groups.getMonsterHeroID<int>(groupId)).value_or(Strength{});
    for (const MonsterStack& stack : monsterStacks(groups, groupId)) {
        // Skipped before the design is looked up, so an empty stack costs no ship computation and
        // cannot subtract from the group.
        if (stack.ships <= 0) continue;
        auto ship = shipStrength(stack.design);
        if (!ship) continue;
        *ship *= stack.ships;
        group += *ship;
    }
    return group;
}

double groupShips(int groupId) {
    // Counts a stack even if its design is 0, though groupStrength leaves such a stack out.
    double total = 0;
    for (const MonsterStack& stack : monsterStacks(l_cfg2profile->monster_Monster_Group, groupId))
        total += stack.ships;
    return total;
}

std::vector<DropEntry> dropRow(int dropId, std::size_t slots) {
    std::vector<DropEntry> row;
    for (const DropCell& cell : dropCells(l_cfg2profile->drop_Drop, dropId)) {
        // Tested before a cell is added, so 0 slots give an empty row. Cells that drop nothing
        // take up no slot: counts 0, 3, 5 with one slot give the entry of 3.
        if (row.size() == slots) break;
        if (cell.num > 0) row.push_back({cell.itemId, cell.num});
    }
    return row;
}

double remainingShips(std::string_view bossArmy) {
    double remaining = 0;
    for (const BossStack& stack : readBossArmy(bossArmy))
        remaining += static_cast<double>(stack.ships);
    return remaining;
}

int bossPercent(double remaining, double total) {
    if (total <= 0) return 0;
    // Rounding up keeps a boss with any ships left above 0: 1 of 1000 ships shows as 1 percent.
    return static_cast<int>(std::ceil(remaining / total * 100));
}

double bossPower(double power, double remaining, double total) {
    if (total <= 0) return 0;
    // With power 1000 and 1 of 3 ships left, 333 remains.
    return std::floor(power * (remaining / total));
}

}  // namespace qf
