/*
 * Opens the editor with a kind but no fleet, so no flagship is chosen.
 */
#include "script/quillfen/army/logic/Army_newFleetLogic.h"

#include "script/framework/command/Command.h"

namespace qf {

void Army_newFleetLogic::onButton_createClick() {
    l_command->createModule(modules::Army_create, {.kind = kind_});
}

}  // namespace qf
