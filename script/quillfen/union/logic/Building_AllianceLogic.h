#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Building_AllianceControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The embassy's part of its building panel: the members' fleets that reinforce the player. It asks for the
/// list again after every send-home and whenever a row's countdown ends.
class Building_AllianceLogic final : public PartLogic<Building_AllianceControl, BuildingData> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const BuildingData& building) override;

    void onButton_1Click() { selectTab(); }

private:
    void selectTab();
    void fill(const GetReinforceListBackMessage& list);
    void askToSendBack(Long id);
    void askForList();
    void onReturned(const CommonResultMsgMessage&) { askForList(); }
    void onReturnRefused(const Refusal&) { askForList(); }
};

}  // namespace qf
