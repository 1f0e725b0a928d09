#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "script/quillfen/union/Modules.h"

namespace qf {

/// From 1 to 10; 0 for a galaxy that the sheet lacks.
[[nodiscard]] int regionOf(int galaxyId);

/// The marks in the order of their regions, each numbered by its position. The server sends one a region.
[[nodiscard]] std::vector<TerritoryArgs> territoriesInOrder(std::vector<WireBattleMarkStar> marks);

/// The scale at which the chart of the regions fits under a top bar of that height.
[[nodiscard]] double regionChartScale(Size screen, double topBarHeight);

}  // namespace qf
