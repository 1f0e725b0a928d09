#pragma once

#include <map>
#include <set>

#include "script/network/server2client/Common.h"
#include "script/quillfen/repair/control/RepairPlantInfoControl.h"
#include "script/stores/BuildingData.h"
#include "script/stores/Profile_Repair.h"

namespace qf {

class RepairItemLogic;

/// The repair plant's part of the building panel: the damaged ships to pick from, over the buttons or, while
/// a repair runs, its countdown.
class RepairPlantInfoLogic final : public PartLogic<RepairPlantInfoControl, BuildingData> {
public:
    void requestMsg() override;
    void addSlot() override;
    void updateView(const BuildingData& plant) override;

    void onButton_AllClick();
    void onButton_RepairClick();

private:
    void onRepaired(const CommonResultMsgMessage& answer);
    void updateRepairPanel();
    void addCell(const Shared<RepairRecord>& ships);
    void showButtonsOrQueue();
    void togglePick(Long id);
    void setPicked(Long id, bool picked);

    std::map<Long, RepairItemLogic*> cells_;  ///< Those now in the list, by the id of their ships.
    std::set<Long> picked_;
    bool selectAll_ = false;
};

}  // namespace qf
