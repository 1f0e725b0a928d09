#pragma once

#include "script/base/enum/Enum_FlagShip.h"
#include "script/base/util/Number.h"
#include "script/network/server2client/Hero.h"
#include "script/stores/HeroRecord.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// The values of Hero_Type that are not ordinary flagships.
inline constexpr int kAllianceHeroType = toInt(FlagShipType::Alliance);
inline constexpr int kFodderHeroType = toInt(FlagShipType::Fodder);

struct HeroesState {
    static constexpr auto kKey = "heroes";

    std::vector<WireHero> heroes;
    std::vector<WireHeroEquip> equipment;
    /// One entry for each flagship that has learned a skill.
    std::vector<GetAllHeroSkillsBackMessage> skills;
    /// The skills that the player holds, to teach.
    std::vector<WireRoleSkill> heldSkills;
    WIRE_FIELDS(heroes, equipment, skills, heldSkills)

    void seedNew(Player& player);
    void seedVeteran(Player& player);

private:
    void seedStarUps(Player& player, int strongest, int second);
    void seedEquipment(Player& player, Long heroId);
};

/// A free flagship at full strength, which belongs to nobody yet.
[[nodiscard]] WireHero makeHero(Player& player, int templateId, int level);

/// Gives the player a flagship with its equipment, and pushes it.
void grantHero(Player& player, int templateId, int level = 1);

/// The player's flagship of that id, or null.
[[nodiscard]] WireHero* findHero(Player& player, Long heroId);

/// The hull and energy that the flagship holds at most, at its level and star.
[[nodiscard]] Long maxHullOf(const Cfg2Profile& sheets, const WireHero& hero);
[[nodiscard]] int maxEnergyOf(const Cfg2Profile& sheets, const WireHero& hero);

/// The level cap of its star; Hero_Exp of a level is what it takes to reach the next.
[[nodiscard]] int levelCapOf(const Cfg2Profile& sheets, const WireHero& hero);
[[nodiscard]] bool hasFullExperience(const Cfg2Profile& sheets, const WireHero& hero);

/// Levels the flagship up as far as the experience reaches, within its cap; at the cap the bar fills and what
/// is left over is lost, and returned.
double addExperience(const Cfg2Profile& sheets, WireHero& hero, double experience);

/// How many tons of ships the flagship can lead.
[[nodiscard]] double tonnageOf(const Cfg2Profile& sheets, const WireHero& hero);

}  // namespace qf::sandbox
