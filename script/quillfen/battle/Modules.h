#pragma once

#include <string>

#include "platform/core/Owner.h"
#include "script/framework/Module.h"

namespace qf {

class BattleEngine;

/// What the story dialog before a battle's first round is opened with.
struct DialogArgument {
    std::string roundInfo;  ///< The round to play once the dialog ends.
    int pointId = 0;        ///< The stage, whose dialog row begins the conversation.
    Weak<BattleEngine> engine;
};

}  // namespace qf

namespace qf::modules {

/// The story dialog over a paused replay. The battle scene builds it.
/// Reached: a battle's replay, at a step of the story
inline constexpr Part<DialogArgument> Pve_Dialog{"Pve_Dialog"};
/// The bar under a unit of the player's side in a battle: its class and what is left of its hull.
/// The enemy's bar, Pve_battle_enemy, shares its control.
/// Reached: under each unit of a battle, whose story dialog is `Pve_Dialog`
inline constexpr Part<> Pve_battle_player{"Pve_battle_player"};
/// The bar over an enemy unit in a battle: its class and what is left of its hull.
/// Reached: over each enemy unit of a battle, whose story dialog is `Pve_Dialog`
inline constexpr Part<> Pve_battle_enemy{"Pve_battle_enemy"};

}  // namespace qf::modules
