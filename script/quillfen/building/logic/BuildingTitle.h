#pragma once

namespace qf {

class Text;
struct BuildingData;

/// Writes a building's name and level side by side, centred together in their parent.
void showBuildingTitle(Text& name, Text& level, const BuildingData& building);

}  // namespace qf
