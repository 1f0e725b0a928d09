#include "script/quillfen/building/model/BuildingSite.h"

namespace qf {

std::optional<BuildingData> buildingDataOf(const BuildingRecord& building) {
    auto data = Profile_Building::getBuildingData(building.buildingId, building.level);
    if (data) {
        data->indexId = building.indexId;
        data->state = building.state;
    }
    return data;
}

}  // namespace qf
