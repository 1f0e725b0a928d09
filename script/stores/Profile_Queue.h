#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/core/Scheduler.h"
#include "script/base/enum/Enum_Build.h"
#include "script/network/server2client/Queue.h"
#include "script/stores/QueueRecord.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

/// The timed jobs, and the allies' requests for help with theirs. When a job's time is up, the store asks
/// the server to finish it, once. Its lists come in order of type, then of id.
///
/// A kind of queue has no more slots than the queue sheet's most (`Number_Max`), and the store keeps no more
/// records of it: a new id beyond them takes the place of a finished one, or is dropped while all of them
/// run. A kind that the client does not know is not kept.
class Profile_Queue final : public Store {
public:
    Profile_Queue();
    void clear() override;

    [[nodiscard]] bool hasQueueList() const { return loaded_; }
    [[nodiscard]] Records<QueueRecord> getQueueList() const;
    [[nodiscard]] Records<QueueRecord> getQueueListWithType(QueueType type) const;

    // Each of these gives null when there is no such record.
    [[nodiscard]] Shared<QueueRecord> getQueueDateWithId(QueueType type, Long id) const;
    /// A running job of the type: the one on that slot, or else on that kind of building, or else any.
    [[nodiscard]] Shared<QueueRecord> findRunningJob(QueueType type, std::optional<int> indexId = {},
                                                     std::optional<int> buildingId = {}) const;
    /// Only a running job counts.
    [[nodiscard]] Shared<QueueRecord> getQueueByTypeArmyId(QueueType type, Long armyId) const;

    /// False only when the type has slots and all of them are running.
    [[nodiscard]] bool getQueueIsFree(QueueType type) const;

    /// Like getQueueIsFree; a busy queue also tells the player and offers to speed its job up.
    bool checkIsFreeAndAlert(QueueType type);

    // The client's marks on a march, which last until the server's next update of it.
    void markOverGoOffered(const QueueRecord& record);
    void closeOverGo(const QueueRecord& record);

    [[nodiscard]] Records<HelpQueueRecord> getHelpQueueList() const { return helpQueues_.all(); }
    [[nodiscard]] int getHepCount() const { return helpCount_; }

    /// The most records of the kind that the store keeps; 0 for a kind that the client does not know.
    [[nodiscard]] static std::size_t slotsOf(QueueType type);

    /// Offers to speed the job up, with the question to ask. The screens set it.
    Callback<void(const std::string&, const Shared<QueueRecord>&)> offerSpeedUp;
    /// Tells the player, in the words given, that no scan can start now. The screens set it.
    Callback<void(const std::string&)> warnScanBusy;
    /// Celebrates a finished job of the kind. The screens set it.
    Callback<void(ActionType)> celebrateFinish;

    /// Set by the world map while it is open; called after every update.
    Callback<void()> redrawRoutes;

private:
    void setQueueList(const ReQueueListMessage& message);
    void UpdateQueue(const UpdateQueueMessage& message);
    void setHelpQueueList(const ReHelpQueueListMessage& message);
    void setHelpCount(const ListCountToClientMessage& message);

    /// Null when the record is not kept.
    Shared<QueueRecord> store(const WireQueue& entry, QueueParam param);
    /// Whether a record of a new id may be kept, once a finished one has made room for it if need be.
    bool makeRoom(QueueType type, bool running);
    void dropQueues();
    void watchForEnd(const QueueRecord& record);
    void tellTutorial(std::deque<QueueRecord> running, double delay);

    std::map<QueueType, RecordTable<Long, QueueRecord>> queues_;
    std::map<std::pair<QueueType, Long>, Timer> finishTimers_;
    RecordTable<Long, HelpQueueRecord> helpQueues_;
    int helpCount_ = 0;
    bool loaded_ = false;
};

}  // namespace qf
