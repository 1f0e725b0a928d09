#pragma once

#include "script/mvc/framework/Module.h"

namespace qf {

struct EquipUpArgs {
    /// With `update` false, a material: the pop-up offers to merge it into the next grade.
    int itemId = 0;
    bool update = false;
};

namespace modules {

/// The merge of equipment materials.
inline constexpr Module<EquipUpArgs> EquipUpPanel_Pop{"EquipUpPanel_Pop"};

}  // namespace modules
}  // namespace qf
