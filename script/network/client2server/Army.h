#pragma once

#include <cstddef>

#include "script/network/MessageType.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Common.h"

// Fleets (armies).
namespace qf {

inline constexpr Request<NoData, GC_RE_ARMY_LIST> CG_GET_ARMY_LIST{11851_bus};

struct DisbandArmyMessage {
    Long id{};
    WIRE_FIELDS(id)
    [[nodiscard]] Long about() const { return id; }
};
inline constexpr Request<DisbandArmyMessage, GC_DISBAND_ARMY_RESULT> CG_DISBAND_ARMY{11854_bus};

/// An `id` of 0 forms a new fleet. `soldiers` is as in WireArmy.
struct CreateArmyMessage {
    /// The most stacks that `soldiers` lists.
    static constexpr std::size_t kStackSlots = 5;

    Long id{};
    Long heroId{};
    std::string soldiers;
    WIRE_FIELDS(id, heroId, soldiers)
};
inline constexpr Request<CreateArmyMessage, GC_COMMON_RESULT_MSG> CG_CREATE_ARMY{11855_bus};

struct RenameArmyMessage {
    /// The longest `name`, in bytes.
    static constexpr std::size_t kNameBytes = 18;

    Long id{};
    std::string name;
    WIRE_FIELDS(id, name)
};
inline constexpr Request<RenameArmyMessage, GC_COMMON_RESULT_MSG> CG_RENAME_ARMY{11857_bus};

}  // namespace qf
