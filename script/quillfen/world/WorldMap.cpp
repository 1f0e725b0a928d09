/*
 * Passes a move on to the world logic if there is one; goToGalaxy relies on the result of
 * showGalaxy to tell when it must create the module.
 */
#include "script/quillfen/world/WorldMap.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/WorldLogic.h"

namespace qf::WorldMap {

bool showGalaxy(int galaxyId, std::optional<int> z) {
    auto* world = l_command->getLogic<WorldLogic>(modules::World);
    if (world) world->showGalaxy(galaxyId, z);
    return world != nullptr;
}

void goToGalaxy(int galaxyId, std::optional<int> z) {
    if (!showGalaxy(galaxyId, z)) l_command->createModule(modules::World, galaxyId);
}

}  // namespace qf::WorldMap
