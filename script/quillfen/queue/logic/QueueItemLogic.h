#pragma once

#include "script/quillfen/queue/control/QueueItemControl.h"
#include "script/quillfen/queue/logic/JobCountdown.h"
#include "script/quillfen/queue/model/FreeFinish.h"
#include "script/quillfen/queue/model/JobAction.h"

namespace qf {

struct QueueItemArgs {
    Shared<QueueRecord> job;
    /// Called when the countdown reaches zero. It may remove the row.
    Callback<void()> callback;
};

/// One running job in the home screen's queue list.
class QueueItemLogic final : public PartLogic<QueueItemControl, QueueItemArgs> {
public:
    void setView() override;
    void updateView(const QueueItemArgs& args) override;

    void onButton_InfoClick();
    void onImage_18Click();

private:
    void setAction(JobAction action);
    void flashAtEachTenth();
    void onTick();

    Callback<void()> onEnd_;
    JobCountdown countdown_;
    FreeFinish freeFinish_{FreeFinish::Platforms::Never};
    JobAction action_ = JobAction::None;
    int lastTenth_ = 0;
    Timer helpBlock_;  ///< Active while a request for help is too recent to repeat.
};

}  // namespace qf
