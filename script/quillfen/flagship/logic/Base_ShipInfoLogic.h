#pragma once

#include "script/quillfen/flagship/control/Base_ShipInfoControl.h"

namespace qf {

/// The base overview's ship row: light and heavy ships, and the fleets, with the way to the fleet list.
class Base_ShipInfoLogic final : public PartLogic<Base_ShipInfoControl> {
public:
    void addSlot() override;
    void updateView() override;

    void onButton_1Click();

private:
    void updateShip();
};

}  // namespace qf
