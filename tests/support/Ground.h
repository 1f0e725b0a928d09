#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Director.h"
#include "script/component/BaseWorldLayer.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "tools/drive/Screen.h"

namespace qf::test {

/// Moves the map or the city under the view by this many pixels, as a drag does.
inline void moveTheGround(Vec2 by) {
    if (auto* map = l_director->runningScene()->find<GalaxyWorldLayer>("map")) {
        map->innerContainer().setPosition(map->innerContainer().position() + by);
        map->refreshGalaxy();
    } else if (const auto found = drive::findShown("HomeMain/MainGround"); !found.empty()) {
        auto& city = dynamic_cast<BaseWorldLayer&>(*found.at(0)->children().front());
        city.innerContainer().setPosition(city.innerContainer().position() + by);
    }
}

}  // namespace qf::test
