#pragma once

#include "script/component/TabStrip.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/control/ResourcesControl.h"

namespace qf {

/// The stocks of the four basic resources as tabs, over the items that add to the chosen one.
class ResourcesLogic final : public Logic<ResourcesControl, ResourcesArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const ResourcesArgs& args) override;

private:
    void showAmounts();
    void showItems(int resourceType);

    TabStrip tabs_;
};

}  // namespace qf
