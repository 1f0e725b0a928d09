#pragma once

#include "script/network/MessageType.h"

// Fleets (armies).
namespace qf {

/// Answered by GC_RE_ARMY_LIST.
inline constexpr Request<> CG_GET_ARMY_LIST{11851};

/// Answered by GC_DISBAND_ARMY_RESULT.
struct DisbandArmyMessage {
    Long id{};
    WIRE_FIELDS(id)
};
inline constexpr Request<DisbandArmyMessage> CG_DISBAND_ARMY{11854};

/// Answered by the generic result.
/// An `id` of 0 forms a new fleet. `soldiers` is as in WireArmy.
struct CreateArmyMessage {
    Long id{};
    Long heroId{};
    std::string soldiers;
    WIRE_FIELDS(id, heroId, soldiers)
};
inline constexpr Request<CreateArmyMessage> CG_CREATE_ARMY{11855};

struct RenameArmyMessage {
    Long id{};
    std::string name;
    WIRE_FIELDS(id, name)
};
inline constexpr Request<RenameArmyMessage> CG_RENAME_ARMY{11857};

}  // namespace qf
