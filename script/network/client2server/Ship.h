#pragma once

#include "script/network/MessageType.h"

// Ship designs (soldier templates), ship stacks (soldiers) and repair.
namespace qf {

/// Answered by GC_GETREPAIRSHIP.
inline constexpr Request<> CG_GETREPAIRSHIP{10851};

/// Answered by the generic result.
/// `id` and `num` list stacks and counts, each value followed by a comma.
struct RepairShipMessage {
    std::string id;
    std::string num;
    int repairType{};
    WIRE_FIELDS(id, num, repairType)
};
inline constexpr Request<RepairShipMessage> CG_REPAIRSHIP{10853};

/// Answered by GC_RE_TEMPLATE_LIST.
struct GetTemplateListMessage {
    int shipType{};
    int getType{};
    Long leagueId{};
    WIRE_FIELDS(shipType, getType, leagueId)
};
inline constexpr Request<GetTemplateListMessage> CG_GET_TEMPLATE_LIST{11701};

/// Answered by the generic result.
struct ActiveSoldierTemplateMessage {
    Long oldId{};
    Long newId{};
    WIRE_FIELDS(oldId, newId)
};
inline constexpr Request<ActiveSoldierTemplateMessage> CG_ACTIVE_SOLDIER_TEMPLATE{11704};

/// Answered by the generic result.
struct ModifySoldierTemplateMessage {
    Long id{};
    int shipType{};
    std::string parts;
    WIRE_FIELDS(id, shipType, parts)
};
inline constexpr Request<ModifySoldierTemplateMessage> CG_MODIFY_SOLDIER_TEMPLATE{11705};

/// Answered by GC_RE_SOLDIER_LIST.
struct GetSoldierListMessage {
    int shipType{};
    WIRE_FIELDS(shipType)
};
inline constexpr Request<GetSoldierListMessage> CG_GET_SOLDIER_LIST{11706};

/// Answered by the generic result.
struct CreateSoldierMessage {
    Long id{};
    Long num{};
    Long createType{};
    int shipType{};
    WIRE_FIELDS(id, num, createType, shipType)
};
inline constexpr Request<CreateSoldierMessage> CG_CREATE_SOLDIER{11709};

}  // namespace qf
