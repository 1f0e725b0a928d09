/*
 * Declares the messages for ship designs, for stacks of built ships and for ships under repair. A
 * stack points to its design through `templateId` and does not repeat the design's parts. Designs
 * and stacks each have a list message and a single-entry update that share one struct.
 */
#pragma once

#include "script/network/MessageType.h"

// Ship designs (soldier templates), ship stacks (soldiers) and repair.
namespace qf {

/// A stack of ships of the design `templateId`.
struct WireSoldier {
    Long id{};
    Long templateId{};
    int shipType{};
    Long num{};
    int position{};
    int flag{};
    std::string param;
    WIRE_FIELDS(id, templateId, shipType, num, position, flag, param)
};

struct GetRepairShipBackMessage {
    std::vector<WireSoldier> shipList;
    WIRE_FIELDS(shipList)
};
inline constexpr Reply<GetRepairShipBackMessage> GC_GETREPAIRSHIP{10852_bus};

/// A ship design. `parts` is "id=count|id=count", with the hull last.
struct WireSoldierTemplate {
    Long id{};
    Long templateId{};
    int templateType{};
    std::string templateName;
    int isActive{};
    int shipType{};
    // In "12=2|15=4|40=1" the parts are two of 12 and four of 15, and 40 is the hull. The order
    // matters, since only the last place marks the hull.
    std::string parts;
    std::string param;
    Long lastUpdateTime{};
    WIRE_FIELDS(id, templateId, templateType, templateName, isActive, shipType, parts, param, lastUpdateTime)
};

struct ReTemplateListMessage {
    std::vector<WireSoldierTemplate> soldierTemplateList;
    WIRE_FIELDS(soldierTemplateList)
};
inline constexpr Reply<ReTemplateListMessage> GC_RE_TEMPLATE_LIST{11702_bus};

using SoldierTemplateUpdateMessage = WireSoldierTemplate;
inline constexpr Reply<SoldierTemplateUpdateMessage> GC_SOLDIER_TEMPLATE_UPDATE{11703_bus};

struct ReSoldierListMessage {
    // Holds stacks of ships despite its name, which is the same as that of the design list in
    // ReTemplateListMessage.
    std::vector<WireSoldier> soldierTemplateList;
    WIRE_FIELDS(soldierTemplateList)
};
inline constexpr Reply<ReSoldierListMessage> GC_RE_SOLDIER_LIST{11707_bus};

using SoldierUpdateMessage = WireSoldier;
inline constexpr Reply<SoldierUpdateMessage> GC_SOLDIER_UPDATE{11708_bus};

}  // namespace qf
