#include "script/quillfen/world/WorldMap.h"

#include "script/mvc/instance/command/Command.h"
#include "script/quillfen/world/Modules.h"

namespace qf::WorldMap {

bool showGalaxy(int /*galaxyId*/, std::optional<int> /*z*/) {
    return l_command->getModuleByName(modules::World) != nullptr;
}

void goToGalaxy(int galaxyId, std::optional<int> z) {
    if (!showGalaxy(galaxyId, z)) l_command->createModule(modules::World, galaxyId);
}

}  // namespace qf::WorldMap
