#pragma once

#include <fmt/core.h>

#include "script/base/util/StringUtil.h"
#include "script/quillfen/building/model/BuildStep.h"
#include "script/quillfen/building/model/BuildingSite.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"

namespace qf {

/// Fills what every control whose layout is a `building_card` frame has, and writes the price on its gold
/// buttons.
template <class Control>
void fillBuildingCard(Control& card, const BuildingData& building, Long price) {
    card.buildimage->setImage(buildingPicture(building));
    card.buildDesc->setText(building.Building_Desc);
    card.buildtime2->setText(StringUtil::formatDuration(stepSeconds(building)));

    card.buildnum->setVisible(building.level == 0);
    card.buildnumlabel->setText(fmt::format(
        "{}/{}", l_profile->building->getBuildingCount(building.buildingId), building.Building_Limit));

    for (Text* label : card.all_costtext()) {
        label->setText(std::to_string(price));
    }
    l_guideModel->announceRow(card.node(), building.Building_ID, kNextFrameReportDelay);
}

}  // namespace qf
