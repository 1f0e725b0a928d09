#include "script/network/client2server/Queue.h"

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

/// How early a job may be finished for nothing.
Long freeMillis(Player& player, QueueType type) {
    if (player.sheets.queue_queue.getCanFreeSpeed(type) == 0) return 0;
    return player.sheets.vIP_vip_privilege.getVipEffectValue2<Long>(activeVipLevel(player)) * kSecond;
}

/// A request that comes too early changes nothing: the tick ends the job in its time.
void finishQueue(Player& player, const FinishQueueMessage& request) {
    QueueSlot* slot = runningJob(player, request.queueId);
    if (slot && slot->endtime - player.now() <= freeMillis(player, slot->type) + kSecond)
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
