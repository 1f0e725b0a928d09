/*
 * Keeps a player's VIP status and login streak, answers the client's requests for them, and gives
 * other handlers the VIP level that is in force.
 */
#include "tools/sandbox/handlers/Vip.h"

#include "script/network/client2server/Role.h"
#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {
namespace {

/// The days in a row that the player has logged in on, today's included.
struct LoginStreak : RoleContinueLoginMessage {
    static constexpr auto kKey = "loginStreak";

    void seedNew(Player&) { continueLoginCount = 1; }
    void seedVeteran(Player&) { continueLoginCount = 4; }
};

}  // namespace

void VipState::seedVeteran(Player& player) {
    constexpr int kPointsIntoLevel = 450;
    vipLv = 3;
    // Reads vipLv, so the level has to be set first; the score ends 450 above what the sheet gives
    // for level 3.
    vipScore = player.sheets.vIP_vip_privilege.getVipPoint<int>(vipLv) + kPointsIntoLevel;
    vipEndTime = player.now() + 12 * kDay;
}

int activeVipLevel(Player& player) {
    const auto& vip = player.state<VipState>();
    // A status that ends exactly now already counts as 0.
    return vip.vipEndTime > player.now() ? vip.vipLv : 0;
}

void addVip(Features& features) {
    features.keep<VipState>();
    features.keep<LoginStreak>();
    features.on(CG_GET_VIP_INFO, [](Player& player) { return player.state<VipState>(); });
    features.on(CG_ZERO_CLOCK_HANDLE,
                [](Player& player) -> RoleContinueLoginMessage { return player.state<LoginStreak>(); });
}

}  // namespace qf::sandbox
