#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/component/CountSlider.h"
#include "script/component/ResourceCost.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/ship/control/Ship_Production_ItemControl.h"

namespace qf {

/// How many ships of a design to build: up to what the yards hold at once and the city can pay for, with
/// their cost, time and the gold that would finish them now. It lies over the bottom bar, above
/// Ship_Production, which sends the order.
class Ship_Production_ItemLogic final : public Logic<Ship_Production_ItemControl, YardDesign> {
public:
    void setView() override;
    void updateView(const YardDesign& design) override;

    void onButton_ShipClick();
    void onButton_NowShipClick();

private:
    void setNum(std::int64_t count);
    [[nodiscard]] double seconds(std::int64_t count) const;
    bool refuses(WorkMode mode, Long gold = 0) const;

    YardDesign design_;
    ResourceCost each_{};
    double oneShip_ = 0;
    CountSlider count_;
};

}  // namespace qf
