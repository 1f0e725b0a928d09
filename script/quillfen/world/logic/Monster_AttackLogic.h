#pragma once

#include "script/quillfen/world/control/Monster_AttackControl.h"
#include "script/quillfen/world/logic/MonsterPanel.h"

namespace qf {

/// A monster star of three groups, one for each difficulty.
class Monster_AttackLogic : public MonsterPanel<Monster_AttackControl> {};

}  // namespace qf
