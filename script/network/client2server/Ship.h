/*
 * Works on designs by id, with parts as text, and on stacks built from them. Lists are filtered by
 * shipType, and changes get the generic result. Only the repair list is fetched without fields.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Ship.h"

// Ship designs (soldier templates), ship stacks (soldiers) and repair.
namespace qf {

inline constexpr Request<NoData, GC_GETREPAIRSHIP> CG_GETREPAIRSHIP{10851_bus};

/// `id` and `num` list stacks and counts, each value followed by a comma.
struct RepairShipMessage {
    // Both strings run in step, and the last value has its comma too: 3 ships of stack 11 and 5 of
    // stack 12 give id "11,12," and num "3,5,".
    std::string id;
    std::string num;
    int repairType{};
    WIRE_FIELDS(id, num, repairType)
};
inline constexpr Request<RepairShipMessage, GC_COMMON_RESULT_MSG> CG_REPAIRSHIP{10853_bus};

struct GetTemplateListMessage {
    int shipType{};
    int getType{};
    Long leagueId{};
    WIRE_FIELDS(shipType, getType, leagueId)
};
inline constexpr Request<GetTemplateListMessage, GC_RE_TEMPLATE_LIST> CG_GET_TEMPLATE_LIST{11701_bus};

// Carries both ids, so the caller must know the design being replaced as well as the new one.
struct ActiveSoldierTemplateMessage {
    Long oldId{};
    Long newId{};
    WIRE_FIELDS(oldId, newId)
};
inline constexpr Request<ActiveSoldierTemplateMessage, GC_COMMON_RESULT_MSG> CG_ACTIVE_SOLDIER_TEMPLATE{
    11704_bus};

struct ModifySoldierTemplateMessage {
    Long id{};
    int shipType{};
    std::string parts;
    WIRE_FIELDS(id, shipType, parts)
};
inline constexpr Request<ModifySoldierTemplateMessage, GC_COMMON_RESULT_MSG> CG_MODIFY_SOLDIER_TEMPLATE{
    11705_bus};

struct GetSoldierListMessage {
    int shipType{};
    WIRE_FIELDS(shipType)
};
inline constexpr Request<GetSoldierListMessage, GC_RE_SOLDIER_LIST> CG_GET_SOLDIER_LIST{11706_bus};

struct CreateSoldierMessage {
    Long id{};
    // A Long, unlike the int counts in the other item and shop messages, so don't pass it through
    // an int.
    Long num{};
    Long createType{};
    int shipType{};
    WIRE_FIELDS(id, num, createType, shipType)
};
inline constexpr Request<CreateSoldierMessage, GC_COMMON_RESULT_MSG> CG_CREATE_SOLDIER{11709_bus};

}  // namespace qf
