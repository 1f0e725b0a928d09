#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Activity_Menu{"Activity_Menu", placement::kDimmed};
inline constexpr Module<> PacksPlunder_ios1{"PacksPlunder_ios1"};
inline constexpr Module<> PacksFIt_Menu{"PacksFIt_Menu"};
inline constexpr Module<> PacksInv_ios{"PacksInv_ios"};

/// An item's icon on its frame, filled with the item's id; its user writes the count into `number`.
inline constexpr Part<int> Turntable_RankItem{"Turntable_RankItem"};

}  // namespace qf::modules
