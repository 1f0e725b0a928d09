#pragma once

#include "script/quillfen/ship/control/Ship_Production_PartControl.h"
#include "script/stores/ShipParts.h"

namespace qf {

/// A part of the design in production: green with its count once researched, red with a way to the
/// research otherwise.
class Ship_Production_PartLogic final : public PartLogic<Ship_Production_PartControl, ShipPart> {
public:
    void updateView(const ShipPart& part) override;

    void onButton_12Click();

private:
    int techNeeded_ = 0;
};

}  // namespace qf
