#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

/// The events menu: a tile for each running event, with its time left.
inline constexpr Module<> Activity_Menu{"Activity_Menu", placement::kDimmed};
/// The star plunder event: its dates, rules and the rewards for plundering.
inline constexpr Module<> PacksPlunder_ios1{"PacksPlunder_ios1"};
/// The contests menu, with a tile for the power ranking and one for the battle ranking.
inline constexpr Module<> PacksFIt_Menu{"PacksFIt_Menu"};
/// The lucky cat: stake diamonds once and reap more back, with the VIP level that it needs.
inline constexpr Module<> PacksInv_ios{"PacksInv_ios"};

/// An item's icon on its frame, with a count.
/// Filled with the item's id; its user writes the count into `number`.
inline constexpr Part<int> Turntable_RankItem{"Turntable_RankItem"};

// The timed activities: the lottery wheel with its ranking and rules, the lucky cat and the two rankings.
/// The lottery wheel: its prizes, the prize pool, and the spin that costs diamonds.
/// Reached: by name only, as the base keeps its button hidden
inline constexpr Module<> Turntable_Info{"Turntable_Info", placement::kDialog};
/// Who won the most on the lottery wheel.
inline constexpr Module<> Turntable_Rank{"Turntable_Rank", placement::kUndimmedDialog};
/// The rules of the lottery wheel.
inline constexpr Module<> Turntable_Rule{"Turntable_Rule", placement::kTopDialog};
/// The power contest: its dates, the places and their rewards, and the player's own place.
inline constexpr Module<> PacksFit_ios1{"PacksFit_ios1"};
/// The battle contest: its dates, the places and their rewards, and the player's points and place.
inline constexpr Module<> Packscopy_ios1{"Packscopy_ios1"};

}  // namespace qf::modules
