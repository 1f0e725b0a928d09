#pragma once

#include "script/quillfen/world/control/MonsterBoss_AttackControl.h"
#include "script/quillfen/world/logic/MonsterPanel.h"

namespace qf {

/// A boss: one group, and the share of its ships that it has left.
class MonsterBoss_AttackLogic final : public MonsterPanel<MonsterBoss_AttackControl> {};

}  // namespace qf
