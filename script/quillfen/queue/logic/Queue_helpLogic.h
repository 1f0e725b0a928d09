#pragma once

#include "script/mvc/instance/model/profile/QueueRecord.h"
#include "script/mvc/instance/model/profile/RecordTable.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/queue/control/Queue_helpControl.h"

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
