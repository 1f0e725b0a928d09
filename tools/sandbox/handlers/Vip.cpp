#include "tools/sandbox/handlers/Vip.h"

#include "script/network/client2server/Role.h"
#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {

void VipState::seedVeteran(Player& player) {
    constexpr int kPointsIntoLevel = 450;
    vipLv = 3;
    vipScore = player.sheets.vIP_vip_privilege.getVipPoint<int>(vipLv) + kPointsIntoLevel;
    vipEndTime = player.now() + 12 * kDay;
}

int activeVipLevel(Player& player) {
    const auto& vip = player.state<VipState>();
    return vip.vipEndTime > player.now() ? vip.vipLv : 0;
}

void addVip(Features& features) {
    features.keep<VipState>();
    features.on(CG_GET_VIP_INFO, GC_GET_VIP_INFO, [](Player& player) { return player.state<VipState>(); });
}

}  // namespace qf::sandbox
