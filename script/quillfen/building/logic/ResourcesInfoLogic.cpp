/*
 * Adds a single yield view to the list and remembers its resource, which the button passes to the
 * resources screen.
 */
#include "script/quillfen/building/logic/ResourcesInfoLogic.h"

#include "script/framework/command/Views.h"
#include "script/quillfen/building/logic/YieldLogic.h"
#include "script/quillfen/dialogs/Modules.h"

namespace qf {

void ResourcesInfoLogic::updateView(const BuildingData& building) {
    const auto yield = resourceYieldOf(building);
    // A building without a yield leaves the list empty and resource_ at its initial value.
    if (!yield) return;
    resource_ = yield->resource;
    addView<YieldControl>(*view->list, *yield);
    view->list->scrollToTop();
}

void ResourcesInfoLogic::onButton_1Click() {
    l_command->createModule(modules::Resources, {.type = resource_});
}

}  // namespace qf
