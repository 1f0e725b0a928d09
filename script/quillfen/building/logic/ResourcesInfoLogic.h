#pragma once

#include "script/quillfen/building/control/ResourcesInfoControl.h"
#include "script/stores/BuildingData.h"
#include "script/stores/Profile_City.h"

namespace qf {

/// The info panel of a resource building: what it yields, as of the moment that it opened.
class ResourcesInfoLogic final : public PartLogic<ResourcesInfoControl, BuildingData> {
public:
    void updateView(const BuildingData& building) override;

    void onButton_1Click();

private:
    ResourceType resource_{};
};

}  // namespace qf
