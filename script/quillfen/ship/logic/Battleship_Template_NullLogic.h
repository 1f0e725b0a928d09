#pragma once

#include "script/base/enum/Enum_Ship.h"
#include "script/quillfen/ship/control/Battleship_Template_NullControl.h"

namespace qf {

/// The shipyard's row for a design slot that holds none: it draws a new design of the class, once a hull is
/// researched.
class Battleship_Template_NullLogic final : public PartLogic<Battleship_Template_NullControl, ShipType> {
public:
    void updateView(const ShipType& shipType) override;

    void onButton_1Click();

private:
    ShipType shipType_{};
};

}  // namespace qf
