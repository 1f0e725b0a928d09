#pragma once

#include "script/framework/Module.h"
#include "script/network/server2client/League.h"

namespace qf::modules {

/// The targets: world target, personal target and medal shop on tabs.
/// Title: no title: the tabs World target, Personal target and Medal shop
inline constexpr Module<> Target_Menu{"Target_Menu", placement::kBetweenBars};
/// The personal target: points, stages, missions and rewards.
inline constexpr Module<> Target_Single{"Target_Single", placement::kAboveMenu};
/// The world target: its stages, the history ranking and the chapters.
inline constexpr Module<> Target_World{"Target_World", placement::kAboveMenu};
/// The medal shop.
inline constexpr Module<> Target_World_Page2{"Target_World_Page2", placement::kAboveMenu};
/// Buying a count of one medal offer.
/// It blocks the touches behind it and stays off the panel stack.
/// Title: {item}
inline constexpr Module<WireShopStock> TargetWorld_Shop{"TargetWorld_Shop"};

}  // namespace qf::modules
