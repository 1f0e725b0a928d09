/*
 * Lists flagships, equipment and skills, and asks for changes to them. A flagship is addressed by
 * a Long heroId and a piece of equipment by a Long equipId. Lists have their own reply types,
 * upgrades and skill study get the generic result, and buying HP or energy names no reply.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Hero.h"

// Flagships (heroes), their equipment and their skills.
namespace qf {

inline constexpr Request<NoData, GC_RE_HERO_LIST> CG_GET_HERO_LIST{11801_bus};

struct BuyHeroHPMessage {
    Long heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<BuyHeroHPMessage> CG_BUY_HERO_HP{11804_bus};

struct BuyHeroEnergyMessage {
    Long heroId{};
    int energy{};
    WIRE_FIELDS(heroId, energy)
};
inline constexpr Request<BuyHeroEnergyMessage> CG_BUY_HERO_ENERGY{11805_bus};

// There is no count of the flagships put in. Slots left alone stay 0, so with two given,
// useHeroId3 to useHeroId6 hold 0.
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
inline constexpr Request<HeroUpgradeMessage, GC_COMMON_RESULT_MSG> CG_HERO_UPGRADE{11806_bus};

// Has five useHeroId slots where HeroUpgradeMessage has six, so code that fills both must stop one
// earlier here.
struct HeroStarupMessage {
    Long heroId{};
    Long useHeroId1{};
    Long useHeroId2{};
    Long useHeroId3{};
    Long useHeroId4{};
    Long useHeroId5{};
    WIRE_FIELDS(heroId, useHeroId1, useHeroId2, useHeroId3, useHeroId4, useHeroId5)
};
inline constexpr Request<HeroStarupMessage, GC_COMMON_RESULT_MSG> CG_HERO_STARUP{11807_bus};

struct GetHeroEquipListMessage {
    Long heroId{};
    WIRE_FIELDS(heroId)
};
inline constexpr Request<GetHeroEquipListMessage, GC_RE_HERO_EQUIP_LIST> CG_GET_HERO_EQUIP_LIST{11809_bus};

/// `equipId` is the `id` of the piece, not its sheet row.
struct HeroEquipLevelUpMessage {
    Long equipId{};
    int toLevel{};
    WIRE_FIELDS(equipId, toLevel)
};
inline constexpr Request<HeroEquipLevelUpMessage, GC_COMMON_RESULT_MSG> CG_HERO_EQUIP_LEVELUP{11812_bus};

struct HeroEquipUpgradeMessage {
    Long equipId{};
    WIRE_FIELDS(equipId)
};
inline constexpr Request<HeroEquipUpgradeMessage, GC_COMMON_RESULT_MSG> CG_HERO_EQUIP_UPGRADE{11813_bus};

// Keyed by an int itemId, while the two equipment requests above take the Long id of one piece.
struct HeroEquipItemLevelUpMessage {
    int itemId{};
    WIRE_FIELDS(itemId)
};
inline constexpr Request<HeroEquipItemLevelUpMessage, GC_COMMON_RESULT_MSG> CG_HERO_EQUIPITEM_LEVELUP{
    11814_bus};

struct GetAllHeroSkillsMessage {
    Long heroId{};
    WIRE_FIELDS(heroId)
    [[nodiscard]] auto about() const { return heroId; }
};
inline constexpr Request<GetAllHeroSkillsMessage, GC_GETALLHEROSKILLS> CG_GETALLHEROSKILLS{12701_bus};

// An index of 0 can't be told from an index that was never set, since 0 is the default.
struct StudyHeroSkillsMessage {
    Long heroId{};
    int index{};
    Long skillId{};
    WIRE_FIELDS(heroId, index, skillId)
};
inline constexpr Request<StudyHeroSkillsMessage, GC_COMMON_RESULT_MSG> CG_STUDYHEROSKILLS{12703_bus};

// Sends no heroId, unlike CG_GETALLHEROSKILLS, so the request can't be narrowed to one flagship.
inline constexpr Request<NoData, GC_GETALLROLESKILLS> CG_GETALLROLESKILLS{12704_bus};

}  // namespace qf
