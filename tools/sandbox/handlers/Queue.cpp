#include "script/network/client2server/Queue.h"

#include "script/rules/queue/FreeFinish.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

ReQueueListMessage queueList(Player& player) {
    ReQueueListMessage reply;
    for (const QueueSlot& slot : player.state<Queues>().slots)
        reply.itemList.push_back(slot.toWire());
    return reply;
}

/// A job that is due ends on any request, as the tick would end it; one that is not yet due ends early by
/// the free-finish rule. A request that comes too early changes nothing: the tick ends the job in its time.
/// The client weighs the time left by its own clock, which may run up to a second ahead of this one.
void finishQueue(Player& player, const FinishQueueMessage& request) {
    QueueSlot* slot = runningJob(player, request.queueId);
    if (!slot) return;
    const Long left = slot->endtime - player.now() - kSecond;
    const auto& vip = player.state<VipState>();
    const Long freeMillis =
        player.sheets.vIP_vip_privilege.getVipEffectValue2<Long>(activeVipLevel(player)) * kSecond;
    if (left <= 0 || finishesFreeNow(slot->type, left, player.now(), vip.vipEndTime, freeMillis))
        finishJob(player, *slot);
}

}  // namespace

void addQueue(Features& features) {
    features.keep<Queues>();
    features.on(CG_GET_QUEUE_LIST, queueList);
    features.on(CG_FINISH_QUEUE, finishQueue);
    features.onTick(finishDueJobs);
}

}  // namespace qf::sandbox
