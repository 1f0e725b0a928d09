/*
 * Carries flagships, their equipment and two kinds of skill list. Flagships and equipment each
 * come as a full list and as a single update, matched to what is already held by `id`. The skill
 * replies bring lists only.
 */
#pragma once

#include "script/network/MessageType.h"

// Flagships (heroes), their equipment and their skills.
namespace qf {

struct WireHero {
    Long id{};
    int heroTemplateId{};
    int star{};
    Long exp{};
    int level{};
    Long hp{};
    int energy{};
    Long lastResetEnergyTime{};
    std::string heroBuffer;
    int flag{};
    Long lastUpdateTime{};
    Long countExp{};
    int heroSource{};
    WIRE_FIELDS(id, heroTemplateId, star, exp, level, hp, energy, lastResetEnergyTime, heroBuffer, flag,
                lastUpdateTime, countExp, heroSource)
};

struct ReHeroListMessage {
    std::vector<WireHero> heroList;
    WIRE_FIELDS(heroList)
};
inline constexpr Reply<ReHeroListMessage> GC_RE_HERO_LIST{11802_bus};

/// Carries no `heroSource`.
struct HeroUpdateMessage : WireHero {
    // This narrower list leaves the inherited `heroSource` at its initial 0. Overwriting a stored
    // flagship with the whole struct would lose the source that `GC_RE_HERO_LIST` gave, so keep
    // the old value when applying an update.
    WIRE_FIELDS(id, heroTemplateId, star, exp, level, hp, energy, lastResetEnergyTime, heroBuffer, flag,
                lastUpdateTime, countExp)
};
inline constexpr Reply<HeroUpdateMessage> GC_HERO_UPDATE{11803_bus};

struct WireHeroEquip {
    Long id{};
    // Ties the piece to a flagship's `id`, not to its `heroTemplateId`.
    Long heroId{};
    int equipId{};
    int equipLevel{};
    WIRE_FIELDS(id, heroId, equipId, equipLevel)
};

struct ReHeroEquipListMessage {
    std::vector<WireHeroEquip> heroEquipList;
    WIRE_FIELDS(heroEquipList)
};
inline constexpr Reply<ReHeroEquipListMessage> GC_RE_HERO_EQUIP_LIST{11810_bus};

using ReHeroEquipMessage = WireHeroEquip;
inline constexpr Reply<ReHeroEquipMessage> GC_RE_HERO_EQUIP{11811_bus};

struct WireHeroSkill {
    int index{};
    Long skillId{};
    WIRE_FIELDS(index, skillId)
};

// The entries do not name their flagship, so `heroId` must be kept with the list. `about()`
// returns it, which lets an answer for one flagship be told from that for another.
struct GetAllHeroSkillsBackMessage {
    std::vector<WireHeroSkill> skillList;
    Long heroId{};
    WIRE_FIELDS(skillList, heroId)
    [[nodiscard]] auto about() const { return heroId; }
};
inline constexpr Reply<GetAllHeroSkillsBackMessage> GC_GETALLHEROSKILLS{12702_bus};

struct WireRoleSkill {
    int num{};
    Long skillId{};
    WIRE_FIELDS(num, skillId)
};

struct GetAllRoleSkillsBackMessage {
    std::vector<WireRoleSkill> skillList;
    WIRE_FIELDS(skillList)
};
inline constexpr Reply<GetAllRoleSkillsBackMessage> GC_GETALLROLESKILLS{12705_bus};

}  // namespace qf
