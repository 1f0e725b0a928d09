/*
 * Carries what a city owns: items, buildings, research, buffs and resource stocks. Most groups
 * pair a full list with an update for a single entry, and both share one entry struct, so the same
 * code can read either. Item and resource updates give the new amount, which replaces the old one.
 * Some lists travel as parallel texts that must be split and matched by position. Nothing is
 * stored here; the receiver keeps the state.
 */
#pragma once

#include "script/network/MessageType.h"

// The bag, the shops, buildings, research, buffs, and the city with its resources.
namespace qf {

/// `num` is the count now held, not a difference; 0 means that the item is gone.
struct WireItem {
    int itemId{};
    int num{};
    WIRE_FIELDS(itemId, num)
};

struct ReItemListMessage {
    std::vector<WireItem> itemList;
    WIRE_FIELDS(itemList)
};
inline constexpr Reply<ReItemListMessage> GC_RE_ITEM_LIST{10502_bus};

// Each entry overwrites a count. If 5 are held and 3 arrives, 3 remain, not 8, and applying the
// same entry twice changes nothing more.
struct UpdateItemMessage {
    std::vector<WireItem> UpdateItemList;
    WIRE_FIELDS(UpdateItemList)
};
inline constexpr Reply<UpdateItemMessage> GC_UPDATE_ITEM{10503_bus};

struct UseItemBackMessage {
    int itemId{};
    int num{};
    int result{};
    WIRE_FIELDS(itemId, num, result)
    /// Whoever used another item does not take this answer for theirs.
    [[nodiscard]] auto about() const { return itemId; }
};
inline constexpr Reply<UseItemBackMessage> GC_USE_ITEM{10505_bus};

/// Two lists separated by "|", paired by position.
struct BoxOpenResultMessage {
    // For example, `itemIds` "101|102" with `itemNums` "5|1" means five of item 101 and one of
    // item 102. Sorting or filtering one list alone would break the pairs.
    std::string itemIds;
    std::string itemNums;
    WIRE_FIELDS(itemIds, itemNums)
};
inline constexpr Reply<BoxOpenResultMessage> GC_BOX_OPEN_RESULT{10506_bus};

struct WireBuilding {
    int indexId{};
    int buildingId{};
    int level{};
    int state{};
    WIRE_FIELDS(indexId, buildingId, level, state)
};

struct GetBuildingBackMessage {
    std::vector<WireBuilding> buildingList;
    WIRE_FIELDS(buildingList)
};
inline constexpr Reply<GetBuildingBackMessage> GC_GETBUILDING{10602_bus};

struct LevelUpBuildingBackMessage {
    int result{};
    WIRE_FIELDS(result)
};
inline constexpr Reply<LevelUpBuildingBackMessage> GC_LEVELUPBUILDING{10604_bus};

struct DestructBuildingBackMessage {
    int result{};
    WIRE_FIELDS(result)
};
inline constexpr Reply<DestructBuildingBackMessage> GC_DESTRUCTBUILDING{10606_bus};

using BuildingUpdateMessage = WireBuilding;
// The alias makes this payload the very type of the entries in `buildingList`, so a field added to
// `WireBuilding` changes both messages.
inline constexpr Reply<BuildingUpdateMessage> GC_BUILDINGUPDATE{10607_bus};

/// Two comma-separated lists, paired by position.
struct WireTechLevels {
    int techType{};
    // For example, `techId` "7,9" with `techLevel` "2,4" puts tech 7 at level 2 and tech 9 at
    // level 4. The separator is a comma here, not the "|" of the box lists.
    std::string techId;
    std::string techLevel;
    WIRE_FIELDS(techType, techId, techLevel)
};

struct GetTechInfoBackMessage {
    std::vector<WireTechLevels> techList;
    WIRE_FIELDS(techList)
};
inline constexpr Reply<GetTechInfoBackMessage> GC_GETTECHINFO{10702_bus};

struct LevelUpTechBackMessage {
    int result{};
    WIRE_FIELDS(result)
};
inline constexpr Reply<LevelUpTechBackMessage> GC_LEVELUPTECH{10704_bus};

using UpdateTechMessage = WireTechLevels;
// One `techType` with its two texts, the same shape as an entry of `techList`, so the same
// splitting serves both.
inline constexpr Reply<UpdateTechMessage> GC_UPDATETECH{10705_bus};

struct WireOpenTech {
    int openType{};
    WIRE_FIELDS(openType)
};

struct OpenTechBackMessage {
    std::vector<WireOpenTech> techOpenTypeList;
    WIRE_FIELDS(techOpenTypeList)
};
inline constexpr Reply<OpenTechBackMessage> GC_OPENTECH{10707_bus};

/// The `buffId` that keeps a city from being attacked.
inline constexpr int kShieldBuff = 51;

struct WireBuff {
    Long id{};
    // `kShieldBuff` is compared with this field, not with `id`, which is a separate and wider
    // number.
    int buffId{};
    int buffValue{};
    Long buffEndTime{};
    WIRE_FIELDS(id, buffId, buffValue, buffEndTime)
};

struct GetBuffListBackMessage {
    std::vector<WireBuff> buffList;
    WIRE_FIELDS(buffList)
};
inline constexpr Reply<GetBuffListBackMessage> GC_GETBUFFLIST{10802_bus};

using UpdateBuffMessage = WireBuff;
inline constexpr Reply<UpdateBuffMessage> GC_UPDATEBUFF{10804_bus};

// The stocks are `Long`, as is `resNum` in `UpdateResMessage`; holding them in an `int` could cut
// off large amounts.
struct GetCityInfoBackMessage {
    int galaxyId{};
    Long starId{};
    int posZ{};
    std::string cityName;
    Long resourceA{};
    Long resourceB{};
    Long resourceC{};
    Long resourceD{};
    Long resourceTechA{};
    Long resourceTechB{};
    Long resourceTechC{};
    Long fuel{};
    WIRE_FIELDS(galaxyId, starId, posZ, cityName, resourceA, resourceB, resourceC, resourceD, resourceTechA,
                resourceTechB, resourceTechC, fuel)
};
inline constexpr Reply<GetCityInfoBackMessage> GC_GETCITYINFO{11402_bus};

struct ChangeCityNameBackMessage {
    int result{};
    std::string cityName;
    WIRE_FIELDS(result, cityName)
};
inline constexpr Reply<ChangeCityNameBackMessage> GC_CHANGECITYNAME{11404_bus};

/// `resNum` is the new stock, not a difference.
struct UpdateResMessage {
    // Says which stock `resNum` replaces. If 800 are held and 300 arrives, the stock is 300, not
    // 1100.
    int resType{};
    Long resNum{};
    WIRE_FIELDS(resType, resNum)
};
inline constexpr Reply<UpdateResMessage> GC_UPDATERES{11405_bus};

struct CanProFuelNumBackMessage {
    int num{};
    WIRE_FIELDS(num)
};
inline constexpr Reply<CanProFuelNumBackMessage> GC_CANPROFUELNUM{11407_bus};

}  // namespace qf
