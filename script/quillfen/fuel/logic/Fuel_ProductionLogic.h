#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/component/CountSlider.h"
#include "script/network/Long.h"
#include "script/quillfen/fuel/control/Fuel_ProductionControl.h"

namespace qf {

/// The sheet over the bottom bar in which the player orders fuel. It is no panel, so the building panel under
/// it stays current.
class Fuel_ProductionLogic final : public Logic<Fuel_ProductionControl> {
public:
    void setView() override;
    void updateView() override;

    void onButton_ShipClick() { order(WorkMode::OnQueue); }
    void onButton_NowShipClick();

    /// The chosen count.

private:
    void setNum(Long amount);
    void order(WorkMode mode);

    CountSlider amount_;
    Long limit_ = 0;
};

}  // namespace qf
