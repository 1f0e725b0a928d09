#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/queue/control/Queue_helpControl.h"
#include "script/stores/QueueRecord.h"
#include "script/stores/RecordTable.h"

namespace qf {

/// The allies' open requests for help. It stays empty until the answer to its own request has come.
class Queue_helpLogic final : public Logic<Queue_helpControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void onButton_helpAllClick();

private:
    void showRequests();
    void onCommonResult(const CommonResultMsgMessage& answer);
    void onReward(const HelperChangeMessage& reward);
    void announce(const HelperChangeMessage& reward) const;
    void showHintIfEmpty();

    /// While the answers to a help for all come in: how many are still to come, and what the helps that
    /// were done have earned so far, told once, together, when the last has come.
    int answersToCome_ = 0;
    HelperChangeMessage earned_;

    /// As last drawn, so those helped since then are still among them.
    Records<HelpQueueRecord> queueHelpList_;
};

}  // namespace qf
