#pragma once

#include "script/base/enum/Enum_Queue.h"
#include "script/network/server2client/Queue.h"
#include "tools/sandbox/core/Player.h"

// The timed queues. A feature starts a job with a record of details and gets that record back through
// Features::onJobDone. The client finds the record's members in the queue's `param`. Every change is pushed.
namespace qf::sandbox {

/// A slot of a queue, with the job that it runs or ran last.
struct QueueSlot {
    Long id{};
    QueueType type{};
    bool running{};
    Long starttime{};
    Long endtime{};
    bool helpAsked{};
    std::string detailsJson = "{}";
    WIRE_FIELDS(id, type, running, starttime, endtime, helpAsked, detailsJson)

    template <class Details>
    [[nodiscard]] Details details() const {
        return wire::fromJson<Details>(detailsJson).value_or(Details{});
    }

    [[nodiscard]] WireQueue toWire() const;
};

/// Each queue has the number of slots that Queue_queue gives it, and one at least.
struct Queues {
    static constexpr auto kKey = "queues";

    std::vector<QueueSlot> slots;
    WIRE_FIELDS(slots)

    void seedNew(Player& player);
};

/// Null when every slot of the queue is busy.
[[nodiscard]] QueueSlot* freeSlot(Player& player, QueueType type);

/// Null unless the slot with this id is running.
[[nodiscard]] QueueSlot* runningJob(Player& player, Long queueId);

void startJobWithJson(Player& player, QueueSlot& slot, double seconds, std::string detailsJson);

template <HasFields Details>
void startJob(Player& player, QueueSlot& slot, double seconds, const Details& details) {
    startJobWithJson(player, slot, seconds, wire::toJson(details));
}

/// For seeds: moves a fresh job's start back until `share` of it is done. Its end stays.
void backdateJob(Player& player, QueueSlot& slot, double share);

/// Finishes the job if that leaves it no time.
void shortenJob(Player& player, QueueSlot& slot, double seconds);

/// Frees the slot and runs the feature's completion, which may start another job in it.
void finishJob(Player& player, QueueSlot& slot);

/// Frees the slot without the completion.
void cancelJob(Player& player, QueueSlot& slot);

/// Finishes the jobs whose time is up, earliest first.
void finishDueJobs(Player& player);

}  // namespace qf::sandbox
