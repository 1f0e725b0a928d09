/*
 * Marks the fleet as one that already exists, then opens the editor with the fleet and its kind.
 */
#include "script/quillfen/army/model/EditFleet.h"

#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/army/Modules.h"

namespace qf {

void editFleet(const Shared<ArmyRecord>& army, KJ_TYPE kind) {
    l_global->isCreateArmy = true;
    l_command->createModule(modules::Army_create, {.army = army, .kind = kind});
}

}  // namespace qf
