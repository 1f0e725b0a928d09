#pragma once

#include "platform/core/Shared.h"
#include "script/quillfen/queue/control/Queue_helpItemControl.h"
#include "script/stores/QueueRecord.h"

namespace qf {

/// One ally's request in the help list.
class Queue_helpItemLogic final : public PartLogic<Queue_helpItemControl, Shared<HelpQueueRecord>> {
public:
    void updateView(const Shared<HelpQueueRecord>& request) override;

    void onButton_helpClick();

private:
    Shared<HelpQueueRecord> request_;
};

}  // namespace qf
