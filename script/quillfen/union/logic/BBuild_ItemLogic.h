#pragma once

#include "platform/core/Owner.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/BBuild_ItemControl.h"

namespace qf {

/// A member's fleet at the player's base, with the host's callbacks: both outlive the row, which any ending
/// countdown may rebuild.
struct StationedFleetRow {
    WireReinforce fleet;
    /// Asks the player whether to send the fleet of this id home.
    Callback<void(Long)> sendBack;
    /// A countdown has ended: the list should be asked for again.
    Callback<void()> ended;
};

/// One fleet that reinforces the player. One on its way counts down to its arrival and can be sent home only
/// then; one that stands there counts down its stay.
class BBuild_ItemLogic final : public PartLogic<BBuild_ItemControl, StationedFleetRow> {
public:
    void updateView(const StationedFleetRow& row) override;

    void onButton_ExpeditionClick() { row_.sendBack(row_.fleet.id); }

private:
    void countDownOn(Text& label);
    void finish(Text& label);

    StationedFleetRow row_;
};

}  // namespace qf
