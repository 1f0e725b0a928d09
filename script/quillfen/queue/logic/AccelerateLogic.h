#pragma once

#include <map>
#include <optional>

#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/AccelerateControl.h"
#include "script/quillfen/queue/logic/JobCountdown.h"
#include "script/quillfen/queue/model/FreeFinish.h"

namespace qf {

class PropsLogic;

/// The speed-up panel: one job's countdown over the items that shorten it. It closes when the job is done.
class AccelerateLogic final : public Logic<AccelerateControl, AccelerateArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const AccelerateArgs& args) override;

    void onLoadingBar_timeClick();

private:
    void showJob(const Shared<QueueRecord>& job);
    void showItem(int itemId);
    void offerFreeFinish(bool offered);
    void alternateNameAndTime();
    void dismiss();

    void onTick();
    void onQueueUpdated(const Shared<QueueRecord>& job);

    JobCountdown countdown_;
    FreeFinish freeFinish_{FreeFinish::Platforms::ByCountdown};
    std::map<int, PropsLogic*> rows_;  ///< By item id. No row is ever removed.
    std::optional<int> lastTurn_;
};

}  // namespace qf
