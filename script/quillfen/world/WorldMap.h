#pragma once

#include <optional>

// How other screens move the world map. `z` is a star slot; without one the galaxy itself is centred.
namespace qf::WorldMap {

/// Rebuilds the open map around the galaxy. False, with nothing done, when the map is not open.
bool showGalaxy(int galaxyId, std::optional<int> z = {});

/// Like showGalaxy, but a map that is not open is opened on the galaxy, without the slot.
void goToGalaxy(int galaxyId, std::optional<int> z = {});

}  // namespace qf::WorldMap
