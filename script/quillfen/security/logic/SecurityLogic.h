#pragma once

#include "script/component/TabStrip.h"
#include "script/quillfen/security/control/SecurityControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The info panel of the radar. One tab shows the latest scouting alerts and the attacks on their way, the
/// other the items that help against them. Both use the one list.
class SecurityLogic final : public PartLogic<SecurityControl, BuildingData> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const BuildingData& radar) override;

private:
    enum Tab { Alerts, Items };

    void changeType(int tab);

    // Each of these three does nothing unless its tab is selected.
    void updateDetectMsg();
    void setBattleInfoList();
    void setUseItemList();

    void addItemRow(int itemId);
    void updateItemUseBack(int result);

    TabStrip tabs_;
};

}  // namespace qf
