#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Shared.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/world/control/ShipMarch_ItemControl.h"
#include "script/stores/ArmyRecord.h"
#include "script/stores/QueueRecord.h"

namespace qf {

struct MarchRow {
    Shared<ArmyRecord> army;
    Shared<QueueRecord> queue;
    /// The list's, called when the row has changed its height.
    Callback<void()> callback;
    /// The list's, told how the row's recall went: the rows are rebuilt before the answer comes.
    RecallAsker recalled;
};

/// A fleet under way: its state, goal and the time left, and below it, on a tap, what may be done with it.
class ShipMarch_ItemLogic final : public PartLogic<ShipMarch_ItemControl, MarchRow> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const MarchRow& row) override;

    void onImage_bgClick();
    void onButton_ShipClick();
    void onButton_jiasuClick();
    void onButton_zhaohuiClick();

private:
    void tick();
    void updateQueueItem(const Shared<QueueRecord>& queue);

    MarchRow row_;
    Timer countdown_;
    Size folded_;
    double unfoldHeight_ = 0;
    double bgY_ = 0;
    bool unfolded_ = false;
};

}  // namespace qf
