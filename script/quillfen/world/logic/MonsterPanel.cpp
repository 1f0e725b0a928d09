/*
 * Compiles the panel's template members from the .inl for both layouts, so that other files need
 * only the header.
 */
#include "script/quillfen/world/logic/MonsterPanel.inl"

#include "script/quillfen/world/logic/MonsterBoss_AttackLogic.h"
#include "script/quillfen/world/logic/Monster_AttackLogic.h"

namespace qf {

template class MonsterPanel<Monster_AttackControl>;
template class MonsterPanel<MonsterBoss_AttackControl>;

}  // namespace qf
