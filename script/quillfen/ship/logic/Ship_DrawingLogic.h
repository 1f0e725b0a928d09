#pragma once

#include "script/component/TabStrip.h"
#include "script/quillfen/ship/control/Ship_DrawingControl.h"
#include "script/stores/BuildingData.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// The info panel of the design bureau: the player's designs of one class, each unfolding the actions that
/// suit it, and a last row for a new design. Any design list or update rebuilds the tab, folding every row.
class Ship_DrawingLogic final : public PartLogic<Ship_DrawingControl, BuildingData> {
public:
    void setView() override;
    void addSlot() override;
    /// Always opens on the corvettes, whatever the building.
    void updateView(const BuildingData& /*building*/) override { showShipType(ShipType::Type1); }

    /// The tabs count from the carriers, Button_1, down to the corvettes, Button_4.
    void onButtonClick(int tab) { showShipType(ShipType{5 - tab}); }
    void onInfoListClick();

private:
    void showShipType(ShipType shipType);
    void updateTemplate();

    ShipType shipType_ = ShipType::Type1;
    TabStrip tabs_;
};

}  // namespace qf
