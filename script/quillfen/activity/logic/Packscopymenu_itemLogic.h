#pragma once

#include "script/quillfen/activity/control/Packscopymenu_itemControl.h"

namespace qf {

/// The battle ranking's entry of the rankings menu.
class Packscopymenu_itemLogic final : public PartLogic<Packscopymenu_itemControl> {
public:
    void onButton_1Click();
};

}  // namespace qf
