#pragma once

#include "script/network/MessageType.h"

// Flagships (heroes), their equipment and their skills.
namespace qf {

/// Answered by GC_RE_HERO_LIST.
inline constexpr Request<> CG_GET_HERO_LIST{11801};

struct BuyHeroHPMessage {
    Long heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<BuyHeroHPMessage> CG_BUY_HERO_HP{11804};

struct BuyHeroEnergyMessage {
    Long heroId{};
    int energy{};
    WIRE_FIELDS(heroId, energy)
};
inline constexpr Request<BuyHeroEnergyMessage> CG_BUY_HERO_ENERGY{11805};

/// Answered by the generic result.
struct HeroUpgradeMessage {
    Long heroId{};
    Long useHeroId1{};
    Long useHeroId2{};
    Long useHeroId3{};
    Long useHeroId4{};
    Long useHeroId5{};
    Long useHeroId6{};
    WIRE_FIELDS(heroId, useHeroId1, useHeroId2, useHeroId3, useHeroId4, useHeroId5, useHeroId6)
};
inline constexpr Request<HeroUpgradeMessage> CG_HERO_UPGRADE{11806};

/// Answered by the generic result.
struct HeroStarupMessage {
    Long heroId{};
    Long useHeroId1{};
    Long useHeroId2{};
    Long useHeroId3{};
    Long useHeroId4{};
    Long useHeroId5{};
    WIRE_FIELDS(heroId, useHeroId1, useHeroId2, useHeroId3, useHeroId4, useHeroId5)
};
inline constexpr Request<HeroStarupMessage> CG_HERO_STARUP{11807};

/// Answered by GC_RE_HERO_EQUIP_LIST.
struct GetHeroEquipListMessage {
    Long heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<GetHeroEquipListMessage> CG_GET_HERO_EQUIP_LIST{11809};

/// Answered by the generic result.
/// `equipId` is the `id` of the piece, not its sheet row.
struct HeroEquipLevelUpMessage {
    Long equipId{};
    int toLevel{};
    WIRE_FIELDS(equipId, toLevel)
};
inline constexpr Request<HeroEquipLevelUpMessage> CG_HERO_EQUIP_LEVELUP{11812};

/// Answered by the generic result.
struct HeroEquipUpgradeMessage {
    Long equipId{};
    WIRE_FIELDS(equipId)
};
inline constexpr Request<HeroEquipUpgradeMessage> CG_HERO_EQUIP_UPGRADE{11813};

/// Answered by the generic result.
struct HeroEquipItemLevelUpMessage {
    int itemId{};
    WIRE_FIELDS(itemId)
};
inline constexpr Request<HeroEquipItemLevelUpMessage> CG_HERO_EQUIPITEM_LEVELUP{11814};

/// Answered by GC_GETALLHEROSKILLS.
struct GetAllHeroSkillsMessage {
    Long heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<GetAllHeroSkillsMessage> CG_GETALLHEROSKILLS{12701};

/// Answered by the generic result.
struct StudyHeroSkillsMessage {
    Long heroId{};
    int index{};
    Long skillId{};
    WIRE_FIELDS(heroId, index, skillId)
};
inline constexpr Request<StudyHeroSkillsMessage> CG_STUDYHEROSKILLS{12703};

/// Answered by GC_GETALLROLESKILLS.
inline constexpr Request<> CG_GETALLROLESKILLS{12704};

}  // namespace qf
