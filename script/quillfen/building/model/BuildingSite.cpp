/*
 * Joins what the sheets say of a building with what the city's store records, mostly through
 * buildingDataOf, which buildingsForSlot also runs on records it makes up itself.
 */
#include "script/quillfen/building/model/BuildingSite.h"

#include <algorithm>

#include "script/base/util/PicturePath.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"

namespace qf {

std::optional<BuildingData> buildingDataOf(const BuildingRecord& building) {
    auto data = Profile_Building::getBuildingData(building.buildingId, building.level);
    if (data) {
        data->indexId = building.indexId;
        data->state = building.state;
    }
    return data;
}

std::vector<BuildingData> buildingsForSlot(int indexId) {
    const int foundation = l_cfg2profile->building_Location_Building_Location.getFoundationType<int>(indexId);
    std::vector<BuildingData> suitable;
    for (const int kind : l_cfg2profile->building_Building.sortedIds()) {
        // The made-up record names no level, so the sheets are read for level 0. A kind without
        // data there is skipped.
        auto data = buildingDataOf({.indexId = indexId, .buildingId = kind, .state = BuildingState::Idle});
        if (!data || data->Building_Type != foundation) continue;
        // The limit is strict: with a limit of 2, a kind with one standing is offered and a kind
        // with two is not.
        if (l_profile->building->getBuildingCount(kind) < data->Building_Limit)
            suitable.push_back(std::move(*data));
    }
    return suitable;
}

Shared<BuildingRecord> highestBuildingOf(int buildingId) {
    const auto buildings = l_profile->building->getBuildingByID(buildingId);
    // Levels 0, 3 and 3 give the first 3. The end check covers a city with none of the kind.
    const auto highest = std::ranges::max_element(buildings, {}, &BuildingRecord::level);
    return highest != buildings.end() && (*highest)->level > 0 ? *highest : nullptr;
}

std::string buildingPicture(const BuildingData& building) {
    return picturePath("image/building/", building.Building_Icon, "");
}

}  // namespace qf
