#pragma once

#include "script/quillfen/flagship/control/Base_ResourcesInfoControl.h"
#include "script/stores/Profile_City.h"

namespace qf {

/// The base overview's row of one city resource: yield, stock and capacity, counted once when it is shown.
class Base_ResourcesInfoLogic final : public PartLogic<Base_ResourcesInfoControl, ResourceType> {
public:
    void updateView(const ResourceType& resource) override;

    void onButton_1Click();

private:
    ResourceType resource_{};
};

}  // namespace qf
