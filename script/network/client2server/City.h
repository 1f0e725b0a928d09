/*
 * Ties the messages a client sends to a numeric id and to the type of the reply. A struct holds
 * the fields and lists them in WIRE_FIELDS, and the Request constant after it joins that struct,
 * the reply and the id. Requests with nothing to send use NoData. Where Succeeds appears, it gives
 * the result code that means success, here 1.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"

// The bag, the shops, buildings, research, buffs, and the city with its resources.
namespace qf {

inline constexpr Request<NoData, GC_RE_ITEM_LIST> CG_GET_ITEM_LIST{10501_bus};

/// `targetId` is what the item works on, or 0. With `needBuy` 1 the item is bought and used at once.
struct UseItemMessage {
    // This field alone is what about() returns, so using item 5 and using item 7 give different
    // values there, while two uses of item 5 give the same one whatever their num or targetId.
    int itemId{};
    int num{};
    Long targetId{};
    int needBuy{};
    WIRE_FIELDS(itemId, num, targetId, needBuy)
    [[nodiscard]] auto about() const { return itemId; }
};
inline constexpr Request<UseItemMessage, GC_USE_ITEM, Succeeds{1}> CG_USE_ITEM{10504_bus};

struct BuyShopItemMessage {
    int shopItemId{};
    int num{};
    WIRE_FIELDS(shopItemId, num)
};
inline constexpr Request<BuyShopItemMessage, GC_COMMON_RESULT_MSG> CG_BUYSHOPITEM{10507_bus};

inline constexpr Request<NoData, GC_GETBUILDING> CG_GETBUILDING{10601_bus};

struct LevelUpBuildingMessage {
    int indexId{};
    int buildingId{};
    int levelUpType{};
    WIRE_FIELDS(indexId, buildingId, levelUpType)
};
inline constexpr Request<LevelUpBuildingMessage, GC_LEVELUPBUILDING, Succeeds{1}> CG_LEVELUPBUILDING{
    10603_bus};

struct DestructBuildingMessage {
    int indexId{};
    int destructType{};
    WIRE_FIELDS(indexId, destructType)
};
inline constexpr Request<DestructBuildingMessage, GC_DESTRUCTBUILDING, Succeeds{1}> CG_DESTRUCTBUILDING{
    10605_bus};

inline constexpr Request<NoData, GC_GETTECHINFO> CG_GETTECHINFO{10701_bus};

struct LevelUpTechMessage {
    int techId{};
    int levelUpType{};
    WIRE_FIELDS(techId, levelUpType)
};
inline constexpr Request<LevelUpTechMessage, GC_LEVELUPTECH, Succeeds{1}> CG_LEVELUPTECH{10703_bus};

inline constexpr Request<NoData, GC_OPENTECH> CG_OPENTECH{10706_bus};

inline constexpr Request<NoData, GC_GETBUFFLIST> CG_GETBUFFLIST{10801_bus};

struct FinishBuffMessage {
    Long id{};
    WIRE_FIELDS(id)
};
// Only the message is named, so this constant promises the caller no typed reply.
inline constexpr Request<FinishBuffMessage> CG_FINISHBUFF{10803_bus};

inline constexpr Request<NoData, GC_GETCITYINFO> CG_GETCITYINFO{11401_bus};

struct ChangeCityNameMessage {
    std::string newName;
    WIRE_FIELDS(newName)
};
inline constexpr Request<ChangeCityNameMessage, GC_CHANGECITYNAME, Succeeds{1}> CG_CHANGECITYNAME{11403_bus};

// Names neither a message nor a reply, unlike the NoData requests above, which do name a reply.
inline constexpr Request<> CG_CANPROFUELNUM{11406_bus};

struct ProduceFuelMessage {
    int num{};
    int proType{};
    WIRE_FIELDS(num, proType)
};
inline constexpr Request<ProduceFuelMessage, GC_COMMON_RESULT_MSG> CG_PRODUCEFUEL{11408_bus};

}  // namespace qf
