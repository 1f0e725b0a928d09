#pragma once

#include <optional>

#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/BuildQueue_ItemControl.h"
#include "script/quillfen/queue/logic/JobCountdown.h"
#include "script/quillfen/queue/model/FreeFinish.h"
#include "script/quillfen/queue/model/JobAction.h"

namespace qf {

/// The queue widget: the strip in a building's panel that shows the job running there, or that none is.
class BuildQueue_ItemLogic final : public PartLogic<BuildQueue_ItemControl, QueueWidgetArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const QueueWidgetArgs& args) override;

    void onButton_1Click() { perform(action_, countdown_.job()); }

private:
    void redraw();
    void showRunning(bool running);
    void setAction(JobAction action);
    void onTick();
    void onEnd();

    /// Where to look for the job, once the host has said.
    std::optional<QueueWidgetArgs> place_;
    JobCountdown countdown_;
    FreeFinish freeFinish_{FreeFinish::Platforms::ByCountdown};
    JobAction action_ = JobAction::None;
};

}  // namespace qf
