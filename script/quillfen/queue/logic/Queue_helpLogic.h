#pragma once

#include "script/network/server2client/Common.h"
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
    void showHintIfEmpty();

    /// As last drawn, so those helped since then are still among them.
    Records<HelpQueueRecord> queueHelpList_;
};

}  // namespace qf
