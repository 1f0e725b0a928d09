#pragma once

#include "script/network/server2client/Role.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

struct VipState : GetVipInfoBackMessage {
    static constexpr auto kKey = "vip";

    void seedVeteran(Player& player);
};

/// 0 once the status has run out.
[[nodiscard]] int activeVipLevel(Player& player);

}  // namespace qf::sandbox
