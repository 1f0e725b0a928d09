#pragma once

#include <map>
#include <optional>

#include "platform/core/Geometry.h"
#include "platform/core/StringMap.h"

namespace qf {

/// Where a galaxy's layout puts its stars. Empty for a layout that does not load.
struct GalaxyTemplate {
    Size size;
    std::map<int, Vec2> slots;

    /// From the galaxy's centre to a slot, as the world map draws it. Nothing for a slot that it lacks.
    [[nodiscard]] std::optional<Vec2> offsetOf(int posZ) const;
};

/// By the name that a galaxy's `galaxyTemplet` holds.
using GalaxyTemplates = StringMap<GalaxyTemplate>;

[[nodiscard]] GalaxyTemplates readGalaxyTemplates();

}  // namespace qf
