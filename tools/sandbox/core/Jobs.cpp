/*
 * Runs timed jobs in the slots of the player's queues. A caller takes a slot from freeSlot() and
 * starts a job in it; the job then ends through cancelJob(), or through finishJob(), which adds
 * the feature's completion. finishDueJobs() compares end times with the player's clock, and
 * shortenJob() can bring the end forward. The slot's state is pushed after each of these changes.
 */
#include "tools/sandbox/core/Jobs.h"

#include <nlohmann/json.hpp>

#include "tools/sandbox/core/Realm.h"

namespace qf::sandbox {
namespace {

Long toMillis(double seconds) {
    // Negative spans count as none; 1.5 seconds become 1500.
    return floorToInt64(std::max(seconds, 0.0) * kSecond);
}

}  // namespace

WireQueue QueueSlot::toWire() const {
    // Text that does not parse, or is no object, is replaced by an empty object, since the members
    // below can be set on an object only. They overwrite details of the same name.
    auto param = nlohmann::json::parse(detailsJson, nullptr, false);
    if (!param.is_object()) param = nlohmann::json::object();
    param["isFinished"] = running ? 0 : 1;
    param["starttime"] = starttime;
    param["endtime"] = endtime;
    param["usehelp"] = helpAsked ? 1 : 0;
    return {.id = id, .queueType = toInt(type), .nextTime = endtime, .param = param.dump()};
}

void Queues::seedNew(Player& player) {
    for (int type = toInt(QueueType::Build); type <= toInt(QueueType::Investigation); ++type) {
        for (int left = std::max(player.sheets.queue_queue.getNumber<int>(type), 1); left > 0; --left) {
            slots.push_back({.id = player.newId(), .type = QueueType{type}});
        }
    }
}

QueueSlot* freeSlot(Player& player, QueueType type) {
    const auto isFree = [type](const QueueSlot& slot) { return slot.type == type && !slot.running; };
    return findBy(player.state<Queues>().slots, isFree, true);
}

QueueSlot* runningJob(Player& player, Long queueId) {
    QueueSlot* slot = findBy(player.state<Queues>().slots, &QueueSlot::id, queueId);
    return slot && slot->running ? slot : nullptr;
}

void startJobWithJson(Player& player, QueueSlot& slot, double seconds, std::string detailsJson) {
    slot.running = true;
    slot.starttime = player.now();
    slot.endtime = slot.starttime + toMillis(seconds);
    slot.helpAsked = false;
    slot.detailsJson = std::move(detailsJson);
    player.push(GC_UPDATE_QUEUE, slot.toWire());
}

void backdateJob(Player& player, QueueSlot& slot, double share) {
    // The elapsed part must become `share` of the new, longer whole. With 60000 ms to go and a
    // share of 0.75 the start moves back 180000 ms, which is three quarters of 240000. The share
    // must stay below 1.
    slot.starttime -= floorToInt64(static_cast<double>(slot.endtime - slot.starttime) * share / (1 - share));
    player.push(GC_UPDATE_QUEUE, slot.toWire());
}

void shortenJob(Player& player, QueueSlot& slot, double seconds) {
    // The start moves too, so that the progress bar jumps ahead and keeps its length.
    slot.starttime -= toMillis(seconds);
    slot.endtime -= toMillis(seconds);
    if (slot.endtime <= player.now()) return finishJob(player, slot);
    player.push(GC_UPDATE_QUEUE, slot.toWire());
}

void finishJob(Player& player, QueueSlot& slot) {
    // This clears the running flag but leaves type and details in the slot, where the completion
    // still needs them.
    cancelJob(player, slot);
    player.realm.features.completeJob(player, slot.type, slot.detailsJson);
}

void cancelJob(Player& player, QueueSlot& slot) {
    slot.running = false;
    player.push(GC_UPDATE_QUEUE, slot.toWire());
}

void finishDueJobs(Player& player) {
    // Works on copies, because a completion may change the slots. Each job is looked up again by
    // id and its end time read afresh, so one that has stopped or been replaced by a later job is
    // left alone.
    auto jobs = selectBy(player.state<Queues>().slots, &QueueSlot::running, true);
    std::ranges::stable_sort(jobs, {}, &QueueSlot::endtime);
    for (const QueueSlot& job : jobs) {
        QueueSlot* slot = runningJob(player, job.id);
        if (slot && slot->endtime <= player.now()) finishJob(player, *slot);
    }
}

}  // namespace qf::sandbox
