#pragma once

#include "script/network/MessageType.h"

// The bag, the shops, buildings, research, buffs, and the city with its resources.
namespace qf {

/// Answered by GC_RE_ITEM_LIST.
inline constexpr Request<> CG_GET_ITEM_LIST{10501};

/// Answered by GC_USE_ITEM.
/// `targetId` is what the item works on, or 0. With `needBuy` 1 the item is bought and used at once.
struct UseItemMessage {
    int itemId{};
    int num{};
    Long targetId{};
    int needBuy{};
    WIRE_FIELDS(itemId, num, targetId, needBuy)
};
inline constexpr Request<UseItemMessage> CG_USE_ITEM{10504};

/// Answered by the generic result.
struct BuyShopItemMessage {
    int shopItemId{};
    int num{};
    WIRE_FIELDS(shopItemId, num)
};
inline constexpr Request<BuyShopItemMessage> CG_BUYSHOPITEM{10507};

/// Answered by GC_GETBUILDING.
inline constexpr Request<> CG_GETBUILDING{10601};

/// Answered by GC_LEVELUPBUILDING.
struct LevelUpBuildingMessage {
    int indexId{};
    int buildingId{};
    int levelUpType{};
    WIRE_FIELDS(indexId, buildingId, levelUpType)
};
inline constexpr Request<LevelUpBuildingMessage> CG_LEVELUPBUILDING{10603};

/// Answered by GC_DESTRUCTBUILDING.
struct DestructBuildingMessage {
    int indexId{};
    int destructType{};
    WIRE_FIELDS(indexId, destructType)
};
inline constexpr Request<DestructBuildingMessage> CG_DESTRUCTBUILDING{10605};

/// Answered by GC_GETTECHINFO.
inline constexpr Request<> CG_GETTECHINFO{10701};

/// Answered by GC_LEVELUPTECH.
struct LevelUpTechMessage {
    int techId{};
    int levelUpType{};
    WIRE_FIELDS(techId, levelUpType)
};
inline constexpr Request<LevelUpTechMessage> CG_LEVELUPTECH{10703};

/// Answered by GC_OPENTECH.
inline constexpr Request<> CG_OPENTECH{10706};

/// Answered by GC_GETBUFFLIST.
inline constexpr Request<> CG_GETBUFFLIST{10801};

struct FinishBuffMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<FinishBuffMessage> CG_FINISHBUFF{10803};

/// Answered by GC_GETCITYINFO.
inline constexpr Request<> CG_GETCITYINFO{11401};

/// Answered by GC_CHANGECITYNAME.
struct ChangeCityNameMessage {
    std::string newName;
    WIRE_FIELDS(newName)
};
inline constexpr Request<ChangeCityNameMessage> CG_CHANGECITYNAME{11403};

inline constexpr Request<> CG_CANPROFUELNUM{11406};

/// Answered by the generic result.
struct ProduceFuelMessage {
    int num{};
    int proType{};
    WIRE_FIELDS(num, proType)
};
inline constexpr Request<ProduceFuelMessage> CG_PRODUCEFUEL{11408};

}  // namespace qf
