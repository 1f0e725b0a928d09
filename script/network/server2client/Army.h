#pragma once

#include "script/network/MessageType.h"

// Fleets (armies).
namespace qf {

/// A fleet. `soldiers` is a JSON list of objects with `templateId` (a decimal text) and `num`.
struct WireArmy {
    Long id{};
    Long heroId{};
    std::string soldiers;
    int flag{};
    std::string name;
    Long createArmyTime{};
    Long lastUpdateTime{};
    Long ton{};
    WIRE_FIELDS(id, heroId, soldiers, flag, name, createArmyTime, lastUpdateTime, ton)
};

struct ReArmyListMessage {
    std::vector<WireArmy> armyList;
    WIRE_FIELDS(armyList)
};
inline constexpr Reply<ReArmyListMessage> GC_RE_ARMY_LIST{11852_bus};

using ArmyUpdateMessage = WireArmy;
inline constexpr Reply<ArmyUpdateMessage> GC_ARMY_UPDATE{11853_bus};

/// The fleet that a disband result names. A refusal, of id 0, names none, and so answers the request to
/// disband any fleet.
struct DisbandedFleet {
    Long id{};
    friend bool operator==(DisbandedFleet answer, Long asked) { return answer.id == 0 || answer.id == asked; }
};

/// The fleet disbanded, or 0 when the server refused.
struct DisbandArmyResultMessage {
    Long id{};
    WIRE_FIELDS(id)
    [[nodiscard]] DisbandedFleet about() const { return {id}; }
};
inline constexpr Reply<DisbandArmyResultMessage> GC_DISBAND_ARMY_RESULT{11856_bus};

}  // namespace qf
