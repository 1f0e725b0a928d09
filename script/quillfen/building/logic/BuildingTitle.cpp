/*
 * Sets the name and level texts of a building, then places the two as one centred group.
 */
#include "script/quillfen/building/logic/BuildingTitle.h"

#include <fmt/core.h>

#include "platform/widget/Text.h"
#include "script/stores/BuildingData.h"

namespace qf {

void showBuildingTitle(Text& name, Text& level, const BuildingData& building) {
    constexpr double kGap = 12;

    name.setText(building.Building_Name);
    level.setText(fmt::format("Lv.{}", building.level));

    // Widths are read after the texts are set. In a parent 400 wide, a name of 100 and a level of
    // 40 get x = 174 and 256, so the group spans 124 to 276 around 200.
    const double middle = name.parent()->size().width / 2;
    name.setX(middle - (kGap + level.size().width) / 2);
    level.setX(middle + (kGap + name.size().width) / 2);
}

}  // namespace qf
