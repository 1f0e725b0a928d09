#pragma once

#include "script/framework/Module.h"
#include "script/stores/Profile_Rank.h"

namespace qf::modules {

/// The seven leaderboards, with the player's place on each that is known.
inline constexpr Module<> RankList{"RankList", placement::kDialog};
/// One board's entries.
/// Title: {board}, as Battle power or Alliance kills
inline constexpr Module<RankType> RankList_Info{"RankList_Info", placement::kAboveMenu};

}  // namespace qf::modules
