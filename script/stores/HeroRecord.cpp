/*
 * Derives a flagship's full record from the server's entry and the sheets. Both kinds of flagship
 * share assignShared and then part ways: the alliance's get their power from fixed divisors, the
 * player's from the factor sheet, their skills and their equipment. addEquip can run again on its
 * own, and must do so after a change to the equipment or skill list for the totals to follow.
 */
#include "script/stores/HeroRecord.h"

#include <algorithm>
#include <cmath>

#include "script/base/util/PicturePath.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

/// The row of the factor sheet that holds the divisors of a flagship's base power.
constexpr int kPowerFactors = 3;

// The fixed divisors of an alliance flagship's power.
constexpr double kLeagueHpPerPower = 100;
constexpr double kLeagueTonnagePerPower = 100;
constexpr double kLeagueSpeedPerPower = 50;

/// Leaves `maxhp` and `tonnage` unrounded.
void assignShared(HeroRecord& hero, const WireHero& entry) {
    const auto& sheet = l_cfg2profile->hero_Hero;
    const int row = entry.heroTemplateId;
    // Assigns the server's part alone, so the equipment and skill lists already held survive an
    // update.
    static_cast<WireHero&>(hero) = entry;
    hero.name = sheet.getHeroName(row);
    hero.icon = picturePath("image/ship/", sheet.getHeroIcon(row));
    hero.heroType = FlagShipType{sheet.getHeroType<int>(row)};
    hero.canAddExp = static_cast<double>(entry.countExp) + sheet.getCardExp(row);
    hero.Speed = sheet.getSpeed(row);
    hero.maxenergy = sheet.getHeroEnergy<int>(row);
    hero.maxLevel = sheet.getLevelStar<int>(row);
    hero.maxhp = grown(entry.level, entry.star, sheet.getHeroHp(row), sheet.getHeroHpUp(row));
    // A level above the star rank's maximum reads the experience of that maximum: level 32 with a
    // maximum of 30 reads row 30.
    hero.maxexp = l_cfg2profile->hero_Hero_Exp.getHeroExp(std::min(entry.level, hero.maxLevel));
    hero.tonnage = grown(entry.level, entry.star, sheet.getHeroCostLimit(row), sheet.getHeroCostUp(row));
}

// Needs hp, tonnage, Speed and SkillPower to be set. Only the sum is rounded up, not each share.
double basePower(const HeroRecord& hero) {
    const auto share = [](double value, std::string_view column) {
        return divideOrZero(value, l_cfg2profile->coeffic_Coeffic.numberAt(kPowerFactors, column));
    };
    return std::ceil(share(static_cast<double>(hero.hp), "coeffic_1") + share(hero.tonnage, "coeffic_2") +
                     share(hero.Speed, "coeffic_3") + hero.SkillPower);
}

void addStats(HeroRecord& hero, const EquipStats& stats, PartsAttType branch) {
    hero.Armor += stats.Armor;
    hero.Shield += stats.Shield;
    hero.Store += stats.Store;
    hero.CarrierNum += stats.CarrierNum;
    hero.AntiMissile += stats.AntiMissile;
    hero.AirDefense += stats.AirDefense;
    hero.AirAction += stats.AirAction;
    hero.CombatPower += stats.CombatPower;
    // A piece that is no weapon adds to no attack. For a weapon, AirAction counts here as well as
    // in its own sum: Damage 50 and AirAction 20 raise the branch's attack by 70.
    if (const auto index = weaponIndex(branch)) hero.Param[*index] += stats.Damage + stats.AirAction;
}

}  // namespace

void HeroRecord::assignOwn(const WireHero& entry) {
    assignShared(*this, entry);
    maxhp = std::floor(maxhp);
    // Must come before addEquip, whose base power includes it.
    SkillPower =
        l_cfg2profile->skill_Skill.getSkillPower(l_cfg2profile->hero_Hero.getBeginSkill(heroTemplateId));
    addEquip();
}

void HeroRecord::assignLeague(const WireHero& entry) {
    assignShared(*this, entry);
    tonnage = std::floor(tonnage);
    // Counts the present hp, not maxhp: hp 5050, tonnage 1000 and Speed 120 give 50.5 + 10 + 2.4,
    // rounded down to 62.
    CombatPower = std::floor(static_cast<double>(hp) / kLeagueHpPerPower + tonnage / kLeagueTonnagePerPower +
                             Speed / kLeagueSpeedPerPower);
}

void HeroRecord::addEquip() {
    // Clears the sums and nothing else of the record; without this a second call would count the
    // equipment twice.
    static_cast<EquipSums&>(*this) = {};
    BaseCombatPower = basePower(*this);
    CombatPower = BaseCombatPower;
    for (const WireHeroSkill& skill : skillList.value_or(std::vector<WireHeroSkill>{})) {
        CombatPower += l_cfg2profile->skill_Skill.getSkillPower(skill.skillId);
    }
    // With no equipment list the sums stay 0, and the power is the base plus the learned skills.
    if (!heroEquipList) return;
    for (const auto& equip : heroEquipList->all()) {
        // The first call adds the piece's base stats, the second what its level adds. The branch
        // is passed along because EquipStats does not hold it.
        addStats(*this, *equip, PartsAttType{equip->Branch});
        addStats(*this, equip->addParams, PartsAttType{equip->Branch});
    }
}

}  // namespace qf
