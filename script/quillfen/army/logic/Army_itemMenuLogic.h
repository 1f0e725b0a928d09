#pragma once

#include "platform/core/Scheduler.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_itemMenuControl.h"

namespace qf {

struct QueueRecord;

/// The actions that fit a fleet's state, below its row: recall at once for diamonds, disband, edit, speed
/// up, come back, and the flagship's levels. A fleet on its way home counts down to its arrival. Its
/// requests' effects come back as store updates.
class Army_itemMenuLogic final : public PartLogic<Army_itemMenuControl, FleetRow> {
public:
    void setView() override;
    void addSlot() override;
    void removeSlot() override;
    void updateView(const FleetRow& row) override;

    void onButton_leftClick();
    void onButton_rightClick();
    void onButton_uplevelClick();

private:
    [[nodiscard]] std::optional<ArmyStateType> state() const;
    [[nodiscard]] Shared<QueueRecord> marchQueue() const;
    /// Whom a dialog's yes belongs to: the list that holds the menu, which a rebuild leaves open.
    [[nodiscard]] Owner* dialogOwner();
    void updateArmyBack(const Shared<ArmyRecord>& army);
    void updateQueueBack(const Shared<QueueRecord>& queue);
    void scheduleTime(double milliseconds);
    void setCountdownText(double milliseconds);

    FleetRow row_;
    double pTime_ = 0;
    Timer countdown_;
};

}  // namespace qf
