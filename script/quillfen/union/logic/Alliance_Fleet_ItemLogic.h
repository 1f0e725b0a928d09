#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/quillfen/union/control/Alliance_Fleet_ItemControl.h"
#include "script/quillfen/world/Modules.h"

namespace qf {

/// One of the alliance's fleets for a contested star, to send there or to call back from it.
struct AllianceFleetRow {
    Shared<ArmyRecord> army;
    ExpeditionArgs star;
    bool stationed = false;
    /// The host's: a send or a return ends the choice.
    Callback<void()> done;
};

class Alliance_Fleet_ItemLogic final : public PartLogic<Alliance_Fleet_ItemControl, AllianceFleetRow> {
public:
    void updateView(const AllianceFleetRow& row) override;

    void onButton_PZClick();
    void onButton_fanhuiClick();

private:
    AllianceFleetRow row_;
};

}  // namespace qf
