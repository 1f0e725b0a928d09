#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Activity_Menu{"Activity_Menu", placement::kDimmed};
inline constexpr Module<> PacksPlunder_ios1{"PacksPlunder_ios1"};
inline constexpr Module<> PacksFIt_Menu{"PacksFIt_Menu"};
inline constexpr Module<> PacksInv_ios{"PacksInv_ios"};

/// An item's icon on its frame, filled with the item's id; its user writes the count into `number`.
inline constexpr Part<int> Turntable_RankItem{"Turntable_RankItem"};

// The timed activities: the lottery wheel with its ranking and rules, the lucky cat and the two rankings.
inline constexpr Module<> Turntable_Info{"Turntable_Info", placement::kDialog};
inline constexpr Module<> Turntable_Rank{"Turntable_Rank", placement::kUndimmedDialog};
inline constexpr Module<> Turntable_Rule{"Turntable_Rule", placement::kTopDialog};
inline constexpr Module<> PacksFit_ios1{"PacksFit_ios1"};
inline constexpr Module<> Packscopy_ios1{"Packscopy_ios1"};

}  // namespace qf::modules
