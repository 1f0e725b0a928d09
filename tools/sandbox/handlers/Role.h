#pragma once

#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

struct RoleState {
    static constexpr auto kKey = "role";

    int level = 1;
    Long exp{};
    /// What the campaign spends.
    Long energy{};
    /// As the client last heard it.
    Long fightPower{};
    int freeChatNum = 20;
    int contributeTimes{};
    /// The finished tutorial groups, as the client sent them.
    std::string guideInfo;
    WIRE_FIELDS(level, exp, energy, fightPower, freeChatNum, contributeTimes, guideInfo)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
};

/// What the player's buildings and technologies are worth.
[[nodiscard]] Long fightPower(Player& player);

}  // namespace qf::sandbox
