#pragma once

#include "script/quillfen/fuel/control/Fuel_InfoControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The info panel of the fuel plant: the stock, and the way to an order or the countdown of a running one.
/// It also shows the answer to an order.
class Fuel_InfoLogic final : public PartLogic<Fuel_InfoControl, BuildingData> {
public:
    void addSlot() override;
    void updateView(const BuildingData& plant) override;

    void onButton_RightClick();
    void onButton_jsClick();

private:
    void updateQueueInfo();
    void onCountdownEnd();
};

}  // namespace qf
