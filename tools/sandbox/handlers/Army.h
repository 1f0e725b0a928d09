#pragma once

#include "script/network/server2client/Army.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// An element of a fleet's `soldiers`, for wire::toJson and wire::fromJson.
struct FleetStack {
    /// The design's id, in decimal.
    std::string templateId;
    int num{};
    WIRE_FIELDS(templateId, num)
};

struct ArmiesState {
    static constexpr auto kKey = "armies";

    /// A fleet's stacks in ShipsState have its id as their `param`.
    std::vector<WireArmy> armies;
    WIRE_FIELDS(armies)

    void seedVeteran(Player& player);
};

}  // namespace qf::sandbox
