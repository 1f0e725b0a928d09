#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/component/tips/RewardEntry.h"
#include "script/framework/Module.h"

namespace qf {

namespace modules {

/// The rewards just won, until a tap dismisses them.
/// Opened through QvTipsLabel::playRewardEffect.
/// Title: Rewards
inline constexpr Module<std::vector<RewardEntry>> Receive{"Receive",
                                                          Placement{LayerTag::windowTopTag, BgType::BG_NONE}};

/// The seven-day gifts: one more opens for each day that the player logs in.
inline constexpr Module<> Packs_Seven{"Packs_Seven", placement::kTopFullScreen};
/// Redeeming a gift code.
inline constexpr Module<> Packs_Activation{"Packs_Activation", placement::kTopDialog};

/// The continuous recharge: covers the screen, over the event menu.
inline constexpr Module<> Pack_Continuity{"Pack_Continuity"};
/// The first purchase's gift, claimed into the bag.
inline constexpr Module<> Packs_Recharge{"Packs_Recharge", placement::kTopFullScreen};
/// The rewards for what the player has bought in all.
inline constexpr Module<> Packs_Total{"Packs_Total", placement::kTopFullScreen};
/// The welfare packages and the galaxy gifts, on tabs.
/// Opened on a tab, 1 the welfare package and 2 the galaxy gifts; none is the first.
inline constexpr Module<std::optional<int>> Packs_Welfare{"Packs_Welfare", placement::kTopFullScreen};

}  // namespace modules
}  // namespace qf
