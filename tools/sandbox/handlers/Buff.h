#pragma once

#include "script/network/server2client/City.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

struct BuffsState {
    static constexpr auto kKey = "buffs";

    /// One for each kind, whether it still runs or not.
    std::vector<WireBuff> buffs;
    WIRE_FIELDS(buffs)

    void seedVeteran(Player& player);
};

/// The value of the running buff of this kind, or 0.
[[nodiscard]] double buffEffect(Player& player, int effectId);

/// Starts the buff, or adds the time to the one of its kind that is running, and pushes it.
void extendBuff(Player& player, int effectId, int value, Long millis);

}  // namespace qf::sandbox
