/*
 * Keeps a player's timed buffs, one record per effect id, and lets other handlers read a running
 * buff's value or prolong it. Expired records stay in the list and are reused.
 */
#include "tools/sandbox/handlers/Buff.h"

#include "script/network/client2server/City.h"
#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {
namespace {

GetBuffListBackMessage buffList(Player& player) {
    return {player.state<BuffsState>().buffs};
}

}  // namespace

void BuffsState::seedVeteran(Player& player) {
    constexpr int kCrystalYield = 21;
    buffs.push_back({.id = player.newId(),
                     .buffId = kCrystalYield,
                     .buffValue = 2500,
                     .buffEndTime = player.now() + 9 * kHour});
}

double buffEffect(Player& player, int effectId) {
    const WireBuff* buff = findBy(player.state<BuffsState>().buffs, &WireBuff::buffId, effectId);
    // A buff whose end time equals now has already stopped.
    return buff && buff->buffEndTime > player.now() ? buff->buffValue : 0;
}

void extendBuff(Player& player, int effectId, int value, Long millis) {
    auto& buffs = player.state<BuffsState>().buffs;
    WireBuff* buff = findBy(buffs, &WireBuff::buffId, effectId);
    if (!buff) buff = &buffs.emplace_back(WireBuff{.id = player.newId(), .buffId = effectId});
    buff->buffValue = value;
    // Adds to whichever is later, the old end or now: with 2 hours left, 1 more hour gives 3,
    // while an expired buff gets just the 1.
    buff->buffEndTime = std::max(buff->buffEndTime, player.now()) + millis;
    player.push(GC_UPDATEBUFF, {*buff});
}

void addBuff(Features& features) {
    features.keep<BuffsState>();
    features.on(CG_GETBUFFLIST, buffList);
}

}  // namespace qf::sandbox
