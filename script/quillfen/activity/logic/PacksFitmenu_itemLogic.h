#pragma once

#include "script/quillfen/activity/control/PacksFitmenu_itemControl.h"

namespace qf {

/// The power ranking's entry of the rankings menu.
class PacksFitmenu_itemLogic final : public PartLogic<PacksFitmenu_itemControl> {
public:
    void onButton_1Click();
};

}  // namespace qf
